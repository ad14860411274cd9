#include "season/calendar.hpp"

#include "data/statefiles.hpp"

#include <array>
#include <utility>

namespace trevalon {

namespace {

struct FixedSlot {
    int day;
    int slot;
    int code;
};

constexpr std::array<FixedSlot, 53> fixedslots{{
    {9, 6, 213},   {23, 6, 211},  {30, 6, 201},  {30, 8, 80},   {30, 9, 81},   {37, 6, 212},
    {38, 6, 82},   {50, 6, 203},  {51, 3, 220},  {57, 6, 204},  {65, 3, 221},  {72, 3, 222},
    {92, 8, 215},  {92, 9, 216},  {99, 3, 218},  {99, 6, 217},  {100, 6, 202}, {107, 6, 206},
    {114, 6, 207}, {121, 6, 208}, {128, 6, 214}, {149, 6, 210}, {156, 6, 205}, {163, 6, 209},
    {185, 8, 94},  {185, 9, 95},  {186, 8, 85},  {186, 9, 86},  {186, 10, 87}, {186, 11, 88},
    {186, 12, 89}, {187, 8, 91},  {187, 9, 92},  {190, 1, 60},  {190, 2, 61},  {190, 3, 70},
    {190, 4, 71},  {190, 5, 50},  {190, 6, 51},  {190, 7, 52},  {190, 8, 53},  {190, 9, 54},
    {198, 3, 62},  {198, 4, 72},  {198, 5, 55},  {198, 6, 90},  {198, 7, 93},  {198, 8, 96},
    {198, 9, 219}, {0, 0, 0},     {0, 0, 0},     {0, 0, 0},     {0, 0, 0},
}};

int fixedcode(int day, int slot) {
    for (const auto& f : fixedslots)
        if (f.day == day && f.slot == slot) return f.code;
    return 0;
}

int ordinarycode(int day, int slot, Rng& rng) {
    switch (slot) {
        case 1:
            if (day == 1) return rng.uniform(1, 6);
            return rng.uniform(0, 9) <= 6 ? 40 : 140;
        case 2: return rng.uniform(102, 107);
        case 3: return rng.uniform(2, 5);
        case 4: return rng.uniform(4, 8);
        case 5: return rng.uniform(4, 7);
        case 6: return rng.uniform(106, 109);
        case 7: return rng.uniform(6, 9);
        case 8: {
            int k = rng.uniform(1, 10);
            return k <= 3 ? 108 : k == 4 ? 109 : k == 9 ? 110 : 107;
        }
        case 9: {
            int k = rng.uniform(1, 10);
            return k <= 3 ? 8 : k == 4 ? 9 : k == 9 ? 10 : 7;
        }
        case 10: {
            int k = rng.uniform(0, 3);
            return k <= 1 ? 10 : rng.uniform(6, 9);
        }
        case 11: return rng.uniform(111, 116);
        default: return rng.uniform(11, 16);
    }
}

}  // namespace

bool isdarkday(int day) {
    if (day == 190 || day == 198) return false;
    int r = day % 7;
    return r == 6 || r == 0;
}

std::vector<int> drawcardcodes(int day, Rng& rng) {
    std::vector<int> codes;
    if (isdarkday(day)) codes.assign(12, 999);
    for (int slot = 1; slot <= 12; ++slot) {
        int fixed = fixedcode(day, slot);
        codes.push_back(fixed != 0 ? fixed : ordinarycode(day, slot, rng));
    }
    return codes;
}

void drawcard(const std::filesystem::path& folder, int day, Rng& rng) {
    writeracecard(folder, day, drawcardcodes(day, rng));
    writeentries(folder, day, Entries{});
}

}  // namespace trevalon
