// Any bytes as a date as written, read as free text and as a value of both GEDCOM versions:
// reading never crashes nor hangs, and what it gives holds together: days within those
// handled, a first day no later than the last, a reason when there is no reading, and the
// piece it could not read taken from the text itself; and the shortcut for the commonest
// GEDCOM forms gives what the whole grammar gives.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/calendar.h"
#include "engine/date_reader.h"
#include "engine/date_words.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool same(const DateReadings& a, const DateReadings& b) {
    if (a.count != b.count || a.problems != b.problems || a.unread != b.unread ||
        a.phrase != b.phrase) {
        return false;
    }
    for (std::size_t k = 0; k < a.count; ++k) {
        if (!(a.readings[k] == b.readings[k])) {
            return false;
        }
    }
    return true;
}

bool within(std::string_view piece, std::string_view text) {
    return piece.empty() || (piece.data() >= text.data() &&
                             piece.data() + piece.size() <= text.data() + text.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const DateSyntax syntax :
         {DateSyntax::freeText, DateSyntax::gedcom551, DateSyntax::gedcom70}) {
        const DateReadings got = readDate(text, syntax);
        require(got.count <= DateReadings::capacity);
        for (std::size_t k = 0; k < got.count; ++k) {
            const DateReading& reading = got.readings[k];
            require(reading.first >= 1 && reading.first <= reading.last);
            require(reading.last <= lastDayHandled);
            const CivilDate first = isoDateOf(reading.first);
            require(first.month >= 1 && first.month <= 12 && first.day >= 1 && first.day <= 31);
        }
        require(got.count > 0 || got.problems != 0 || !got.phrase.empty());
        require(within(got.unread, text) && within(got.phrase, text));
        require(same(got, readDateByGrammarAlone(text, syntax)));
    }
    return 0;
}
