/*
 * Turns the stored record book into finished label texts, pacer and trotter alike, with times
 * worded by the horse card's besttimetext.
 */
#include "records/recordbook.hpp"

#include "data/statefiles.hpp"
#include "records/horsecard.hpp"
#include "data/textio.hpp"

namespace trevalon {

namespace {

// A record time is written as a horse's best time is on its card.
std::string recordtime(int s, int f) { return besttimetext(s, f); }

// The words have no blank before the numbers because signednumber brings its own: day 23 of 2001
// gives "Day 23 Year 2001".
std::string recordday(const RecordHolder& h) { return "Day" + signednumber(h.day) + " Year" + signednumber(h.year); }

}  // namespace

RecordBookView loadrecordbook(const std::filesystem::path& folder) {
    const RecordBook book = readrecordbook(folder);
    RecordBookView v;
    v.Label2 = book.pacer.name;
    v.Label3 = "Time: " + recordtime(book.pacer.time, book.pacer.fifths);
    v.Label4 = recordday(book.pacer);
    v.Label5 = book.pacer.race;
    v.Label6 = book.trotter.name;
    v.Label7 = "Time: " + recordtime(book.trotter.time, book.trotter.fifths);
    v.Label8 = recordday(book.trotter);
    v.Label9 = book.trotter.race;
    return v;
}

}  // namespace trevalon
