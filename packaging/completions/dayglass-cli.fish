# fish completion for dayglass-cli: its commands, their options, calendar kinds and today.

set -l commands anniversary convert days easter gedcom observances page places read regions sky help
set -l kinds standard gregorian france uk julian hebrew islamic republican persian chinese umalqura ethiopic coptic indian

complete -c dayglass-cli -f
complete -c dayglass-cli -n "not __fish_seen_subcommand_from $commands" -a "$commands"
complete -c dayglass-cli -n "not __fish_seen_subcommand_from $commands" -s h -l help -d 'Usage'
complete -c dayglass-cli -n "not __fish_seen_subcommand_from $commands" -l version -d 'Version'

# Options of every command.
complete -c dayglass-cli -n "__fish_seen_subcommand_from anniversary convert days easter gedcom observances page places read regions sky" -l french -d 'Names in French'
complete -c dayglass-cli -n "__fish_seen_subcommand_from anniversary convert days easter gedcom observances page places read regions sky" -l english -d 'Names in English'
complete -c dayglass-cli -n "__fish_seen_subcommand_from anniversary convert days easter gedcom observances page places read regions sky" -s h -l help -d 'Everything about the command'

complete -c dayglass-cli -n "__fish_seen_subcommand_from anniversary convert days easter gedcom observances places read regions sky" -l json -d 'JSON Lines'
complete -c dayglass-cli -n "__fish_seen_subcommand_from convert days" -l observances -d "The day's observances"
complete -c dayglass-cli -n "__fish_seen_subcommand_from convert observances page" -l old-style -d 'British years from 25 March'
complete -c dayglass-cli -n "__fish_seen_subcommand_from observances" -l tradition -x -a 'western orthodox jewish islamic republican torah persian chinese ethiopian coptic umalqura england' -d 'Only this tradition'
complete -c dayglass-cli -n "__fish_seen_subcommand_from convert days observances page read" -l region -x -d "A region's civil calendar"
complete -c dayglass-cli -n "__fish_seen_subcommand_from convert days" -l calendars -x -a 'all persian chinese umalqura ethiopic coptic indian' -d 'The later calendars too'
complete -c dayglass-cli -n "__fish_seen_subcommand_from anniversary easter observances" -l ics -d 'A calendar file'
complete -c dayglass-cli -n "__fish_seen_subcommand_from anniversary" -l yahrzeit -d 'Yahrzeit of a death'
complete -c dayglass-cli -n "__fish_seen_subcommand_from anniversary" -l birthday -d 'Hebrew birthday'
complete -c dayglass-cli -n "__fish_seen_subcommand_from anniversary" -l after-sunset -d 'After sunset: the next Hebrew day'
complete -c dayglass-cli -n "__fish_seen_subcommand_from convert days observances" -l israel -d 'As kept in Israel'
complete -c dayglass-cli -n "__fish_seen_subcommand_from anniversary observances" -l years -x -d 'Years FIRST:LAST'
complete -c dayglass-cli -n "__fish_seen_subcommand_from convert observances sky" -l place -x -d 'A place of dayglass-cli places'
complete -c dayglass-cli -n "__fish_seen_subcommand_from convert observances sky" -l lat -x -d 'Latitude in degrees'
complete -c dayglass-cli -n "__fish_seen_subcommand_from convert observances sky" -l lon -x -d 'Longitude in degrees'
complete -c dayglass-cli -n "__fish_seen_subcommand_from convert observances sky" -l tz -x -d 'Time zone'
complete -c dayglass-cli -n "__fish_seen_subcommand_from convert" -l at -x -d 'A local time HH:MM'
complete -c dayglass-cli -n "__fish_seen_subcommand_from observances" -l candles -d 'Candle-lighting and havdalah'
complete -c dayglass-cli -n "__fish_seen_subcommand_from observances" -l candles-minutes -x -d 'Candles N minutes before sunset'
complete -c dayglass-cli -n "__fish_seen_subcommand_from observances" -l havdalah-minutes -x -d 'Havdalah N minutes after sunset'
complete -c dayglass-cli -n "__fish_seen_subcommand_from page" -l monday -d 'Weeks from Monday'
complete -c dayglass-cli -n "__fish_seen_subcommand_from page" -l no-title -d 'No title line'
complete -c dayglass-cli -n "__fish_seen_subcommand_from page" -l mark -x -d 'Mark SLOT DAY'
complete -c dayglass-cli -n "__fish_seen_subcommand_from page" -l no-mark -d 'Mark no day'
complete -c dayglass-cli -n "__fish_seen_subcommand_from page" -l color -a 'always never auto' -d 'Reverse video'

# The calendar kind, then for convert a date: today, or - for standard input; for
# anniversary, today.
function __dayglass_cli_operands
    set -l words (commandline -opc)
    set -e words[1]
    set -l count 0
    set -l skip 0
    set -l ended 0
    for word in $words[2..-1]
        if test $skip -gt 0
            set skip (math $skip - 1)
        else if test $ended -eq 0; and test "$word" = --
            set ended 1
        else if test $ended -eq 0; and test "$word" = --mark
            set skip 2
        else if test $ended -eq 0; and contains -- "$word" --tradition --region --years --calendars --place --lat --lon --tz --at --candles-minutes --havdalah-minutes
            set skip 1
        else if test $ended -eq 1; or not string match -q -- '-*' $word
            set count (math $count + 1)
        end
    end
    echo $count
end
complete -c dayglass-cli -n "__fish_seen_subcommand_from anniversary convert; and test (__dayglass_cli_operands) -eq 0" -a "$kinds"
# With --region, the pages of observances and page are the region's: a YEAR alone follows.
complete -c dayglass-cli -n "__fish_seen_subcommand_from observances page; and not __fish_contains_opt region; and test (__dayglass_cli_operands) -eq 0" -a "$kinds"
complete -c dayglass-cli -n "__fish_seen_subcommand_from convert; and __fish_contains_opt region; and test (__dayglass_cli_operands) -eq 0" -a region
complete -c dayglass-cli -n "__fish_seen_subcommand_from convert; and test (__dayglass_cli_operands) -eq 1" -a 'today -'
complete -c dayglass-cli -n "__fish_seen_subcommand_from anniversary; and test (__dayglass_cli_operands) -eq 1" -a today
complete -c dayglass-cli -n "__fish_seen_subcommand_from help; and test (__dayglass_cli_operands) -eq 0" -a "$commands"
complete -c dayglass-cli -n "__fish_seen_subcommand_from gedcom; and test (__dayglass_cli_operands) -eq 0" -a 'dates check'
complete -c dayglass-cli -n "__fish_seen_subcommand_from gedcom; and test (__dayglass_cli_operands) -eq 1" -F -a '-'
complete -c dayglass-cli -n "__fish_seen_subcommand_from read; and test (__dayglass_cli_operands) -eq 0" -a '-'
complete -c dayglass-cli -n "__fish_seen_subcommand_from sky; and test (__dayglass_cli_operands) -eq 0" -a today
