#pragma once
// What the staff say on the horse cards: the trainer's comments on a horse, the six rating
// words of the assessment boxes, and on the owner's card the trainer and the driver on each
// other. Every text is a fixed ladder of thresholds; nothing here reads or writes a file.
#include "data/records.hpp"

#include <string>

namespace trevalon {

// The two cards word the trainer's comments a little apart: the owner's card adds the
// castration and Lasix hints and puts a blank before the series sentence.
enum class CardForm { horsecard, ownerscard };

// The comment box `Label6`: the health sentence, the form sentence, the owner's-card
// extras, then the series sentence.
std::string trainercomments(const HorseRecord& h, CardForm form);

// The six boxes under "TRAINER COMMENTS".
struct RatingWords {
    std::string speed, acceleration, stamina, health, movement, opinion;
    bool operator==(const RatingWords&) const = default;
};
RatingWords ratingwords(const HorseRecord& h, const TrainerRecord& t);

// What a trainer's poor judgement adds to a horse's class in the overall opinion: 0..4.
int judgementerror(const TrainerRecord& t);

// The skew the trainer and the driver put on each other's scores: -10, -5, +5 or 0.
int biasmodifier(double x);

// The two staff comments of the owner's card; `driver` is null when the stable has none.
std::string trainerondriver(const DriverRecord* driver, const TrainerRecord& t);
std::string driverontrainer(const DriverRecord* driver, const TrainerRecord& t);

inline constexpr const char* trainerondrivernone = "We don't have a driver committed to us. ";
inline constexpr const char* driverontrainernone = "No driver available to comment.";

}  // namespace trevalon
