#pragma once

#include <string>

/// What the identity service knows of a card: where it was issued, the holder's sex and birthday ("year-month-day").
/// A field the answer leaves out, or gives as something other than a text, is empty.
struct IdCardInfo {
    std::string province;
    std::string city;
    std::string district;
    std::string area;
    std::string sex;
    std::string birthday;
};
