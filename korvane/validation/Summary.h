#pragma once
// One English sentence describing a rule's data conversion, for the Validation Editor.
//   dtInteger, negatives refused, zero allowed, 1 to 10:
//     "This component expects any integer that is non-negative with a lower bound of 1 and an upper bound
//     of 10."
//   dtInteger with only an upper bound keeps the clause as it is:
//     "This component expects any integer and an upper bound of 10."
//   dtNone: "" (no summary is shown)
// Settings are inserted exactly as stored, "System Default", "Today" and "Now" included.
#include <string>

#include <korvane/validation/Records.h>

namespace korvane
{

std::string Summary(const TDataTypeRec& Rec);

} // namespace korvane
