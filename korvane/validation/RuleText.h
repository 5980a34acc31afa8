#pragma once
// One rule as one line of the form file: fields each followed by ";", no quoting, no escape.
//   edtAge;TEdit;Age;1;5;0;0;18;120;    an integer rule, warning, neither negatives nor zero, 18 to 120
//   cmbCountry;TComboBox;cmbCountry;2;6; a rule without data conversion
// The five common fields come first, then only the settings of the rule's data type.
#include <memory>
#include <string>
#include <string_view>

#include <korvane/validation/Records.h>

namespace korvane
{

// Raises rtl::EWriteError when a text value that is written holds ";": such a line would read
// back with its fields shifted, so it is refused instead of written.
std::string WriteCompData(const TValidComp& Rule);
// The same into Line (replacing what it held), for writing many rules through one buffer.
void WriteCompData(const TValidComp& Rule, std::string& Line);

// Raises rtl::EConvertError for a numeric field that is not a decimal integer (empty included) and
// for an ordinal outside its enumeration. A line that ends early reads its missing texts as empty;
// a last field without its ";" reads as empty; fields after the data type's settings are ignored.
// The new rule has Valid false and the settings records of other data types empty.
std::unique_ptr<TValidComp> ReadCompData(std::string_view Line);

// ReadCompData for the lines of one list in a row: the texts that repeat from line to line (the
// class names) are shared without being looked up again.
class TRuleReader
{
  public:
    std::unique_ptr<TValidComp> Read(std::string_view Line);

    struct TCache
    {
        rtl::TCompactString ClassName; // the latest line's
        std::string_view Text;         // its text
    };

  private:
    TCache FCache;
};

} // namespace korvane
