#pragma once
// The link label: a label whose caption holds links.
#include <string>

#include <korvane/platform/controls/Controls.h>

namespace rtl
{

// A label whose caption holds links as <a href="...">text</a>; the model keeps the markup.
class TLinkLabel : public TWinControl
{
    RTL_CLASS(TLinkLabel)
  public:
    explicit TLinkLabel(TComponent* Owner);
    static const TPropertyTable& Published();
    // The caption as shown, without the link markup.
    std::string PlainCaption() const;

    TAlignment Alignment = TAlignment::taLeftJustify;
    bool AutoSize = true;
    bool UseVisualStyle = false;
    TEvent<TObject*, const std::string&> OnLinkClick;
};

} // namespace rtl
