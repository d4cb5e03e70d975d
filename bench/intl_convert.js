// The peer of `dayglass-cli convert standard -` in cli_peers.sh: reads YYYY-MM-DD Gregorian
// dates, one a line, and writes each in the Gregorian, Hebrew and tabular Islamic calendars
// of the JavaScript Intl API (ICU), one line per date.
'use strict';

const fs = require('fs');

const calendars = ['gregory', 'hebrew', 'islamic-civil'];
const formats = calendars.map(
    (calendar) => new Intl.DateTimeFormat('en-u-ca-' + calendar, {
        timeZone: 'UTC',
        year: 'numeric',
        month: 'numeric',
        day: 'numeric',
    }));

const out = [];
for (const line of fs.readFileSync(0, 'latin1').split('\n')) {
    if (line === '') {
        continue;
    }
    const [year, month, day] = line.split('-').map(Number);
    const date = new Date(Date.UTC(year, month - 1, day));
    out.push(formats.map((format) => format.format(date)).join('\t'));
}
out.push('');
fs.writeFileSync(1, out.join('\n'));
