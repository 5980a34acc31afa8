/*
 * Implements the bitmap button's kind, glyph and layout settings, passing changes on through
 * Changed or SetAndNotify.
 */
#include <korvane/platform/controls/Buttons.h>

#include <korvane/platform/controls/ControlProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TBitBtn, TButton)

TBitBtn::TBitBtn(TComponent* Owner) : TButton(Owner)
{
    // The bitmap reports its own edits, so drawing into Glyph() notifies without a setter on the
    // button.
    FGlyph.OnChange = [this] { Changed(TChange::Glyph); };
}

void TBitBtn::SetKind(TBitBtnKind Value)
{
    if (FKind == Value) return;
    FKind = Value;
    if (!IsLoading())
    {
        // Indexed by TBitBtnKind, so the order must follow the enum: bkRetry is 8 and picks 4,
        // bkAll is 10 and picks 8. While loading this is skipped, which keeps the kind from
        // overwriting a modal result that was read.
        static constexpr int Results[] = {mrNone, mrOk, mrCancel, mrNone, mrYes, mrNo, mrNone, 3, 4, 5, 8};
        SetModalResult(Results[static_cast<int>(Value)]);
    }
    Changed(TChange::Kind);
}

void TBitBtn::SetLayout(TButtonLayout Value)
{
    SetAndNotify(FLayout, Value, TChange::Layout);
}

void TBitBtn::SetNumGlyphs(int Value)
{
    SetAndNotify(FNumGlyphs, Value, TChange::NumGlyphs);
}

const TPropertyTable& TBitBtn::Published()
{
    static const TPropertyTable Table = []
    {
        TPropertyTable T = TPropertyTable::Derive(TButton::Published());
        // The cast picks the non-const overload of Glyph.
        T.Object("Glyph", static_cast<TBitmap& (TBitBtn::*)()>(&TBitBtn::Glyph))
            .Enum("Kind", &TBitBtn::Kind, &TBitBtn::SetKind, BitBtnKindNames, 0)
            .Enum("Layout", &TBitBtn::Layout, &TBitBtn::SetLayout, ButtonLayoutNames, 0)
            .Integer("Margin", &TBitBtn::Margin, &TBitBtn::SetMargin, -1)
            .Integer("NumGlyphs", &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs, 1)
            .Integer("Spacing", &TBitBtn::Spacing, &TBitBtn::SetSpacing, 4)
            .Enum("Style", &TBitBtn::BitBtnStyle, &TBitBtn::BitBtnStyle, BitBtnStyleNames, 0);
        return T;
    }();
    return Table;
}

} // namespace rtl
