/*
 * Builds the object inspector's modal dialogs in code: a form on the stack, its controls made and
 * placed by shared helpers, and handlers that are lambdas over the function's locals. The string,
 * font, colour and image index dialogs work on a copy and write to the caller's variable only
 * after the modal result is OK, so cancelling leaves it untouched. The collection editor instead
 * changes the designer's collection at once and reloads its lists after each change. In each
 * dialog the key handling is installed after the controls exist, since it walks the form's control
 * tree.
 */
#include <korvane/platform/designer/PropertyDialogs.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include <korvane/platform/controls/Buttons.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/ImgList.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/designer/ObjectInspector.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

namespace
{

// Creates a control, names and places it, and puts it on Parent. These forms are made without an
// owner, so a control placed straight on one is owned by the form and freed with it; callers keep
// the pointer but must not delete it.
template <class T> T* Make(TWinControl& Parent, const char* Name, int Left, int Top, int Width, int Height)
{
    auto* C = new T(Parent.Owner() ? Parent.Owner() : &Parent); // the dialog owns them all
    C->SetName(Name);
    C->SetBounds(Left, Top, Width, Height);
    C->SetParent(&Parent);
    return C;
}

void SetupDialog(TForm& Dialog, const char* Name, const std::string& Caption, int Width, int Height)
{
    Dialog.SetName(Name);
    Dialog.SetCaption(Caption);
    Dialog.SetBorderStyle(TFormBorderStyle::bsDialog);
    Dialog.SetPosition(TPosition::poScreenCenter);
    // The size is that of the client area, so the controls' coordinates hold whatever room the
    // frame and title bar take.
    Dialog.SetClientWidth(Width);
    Dialog.SetClientHeight(Height);
}

TButton* DialogButton(TForm& Dialog, const char* Name, const char* Caption, int Left, int Top, int Result)
{
    auto* B = Make<TButton>(Dialog, Name, Left, Top, 75, 25);
    B->SetCaption(Caption);
    B->SetModalResult(Result);
    // The modal result also settles the keyboard role: mrOk makes the default button, mrCancel the
    // cancel button.
    B->SetDefault(Result == mrOk);
    B->SetCancel(Result == mrCancel);
    return B;
}

// Escape cancels from anywhere in the dialog and Enter accepts, but where a control wants Enter itself
// (a memo's new line, a box that applies what was typed): there Ctrl+Enter accepts. Not on the form itself:
// a window system hands it the keys its controls leave, Enter in a box that applies it among them.
void DialogKeys(TForm& Dialog, TWinControl& Control, const std::vector<TWinControl*>& WantEnter)
{
    // Worked out once here and captured by value, so WantEnter need not outlive the call.
    const bool Wants = std::find(WantEnter.begin(), WantEnter.end(), &Control) != WantEnter.end();
    // A control that already has a key handler keeps it, so a special handler must be set before
    // this runs and must deal with Escape and Enter itself.
    if (&Control != &Dialog && !Control.OnKeyDown)
        Control.OnKeyDown = [&Dialog, Wants](TObject*, Word& Key, TShiftState Shift)
        {
            if (Key == VK_ESCAPE && Shift == 0)
            {
                // Zeroing the key marks it as handled, so the control does not act on it as well.
                Key = 0;
                Dialog.SetModalResult(mrCancel);
            }
            else if (Key == VK_RETURN && (Wants ? Shift == ssCtrl : Shift == 0))
            {
                Key = 0;
                Dialog.SetModalResult(mrOk);
            }
        };
    // Goes down into nested containers. Controls that are not a TWinControl take no keyboard focus
    // and are passed over.
    for (int I = 0; I < Control.ControlCount(); ++I)
        if (auto* Child = dynamic_cast<TWinControl*>(Control.Controls(I)))
            DialogKeys(Dialog, *Child, WantEnter);
}

std::string LinesCaption(int Count)
{
    return std::to_string(Count) + (Count == 1 ? " line" : " lines");
}

// A picture as a 24-bit bitmap file, its transparent pixels on the button face.
std::string BitmapFile(const TImageListPicture& P)
{
    // Rows are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, rounded up to 16,
    // while a width of 16 gives 48 and needs no padding.
    const int Row = (P.Width * 3 + 3) / 4 * 4;
    const auto Data = static_cast<std::uint32_t>(Row * P.Height);
    std::string B;
    auto U16 = [&](std::uint32_t V)
    {
        B += static_cast<char>(V & 0xFF);
        B += static_cast<char>((V >> 8) & 0xFF);
    };
    auto U32 = [&](std::uint32_t V)
    {
        U16(V & 0xFFFF);
        U16(V >> 16);
    };
    B += "BM";
    U32(54 + Data), U32(0), U32(54), U32(40), U32(static_cast<std::uint32_t>(P.Width)),
        U32(static_cast<std::uint32_t>(P.Height));
    U16(1), U16(24), U32(0), U32(Data), U32(2835), U32(2835), U32(0), U32(0);
    constexpr std::uint32_t Face = 0xF0F0F0;
    // Each colour byte is mixed with the face colour by the pixel's alpha, as the 24-bit format
    // has no place for transparency. Alpha 255 keeps the pixel's own value, 0 gives the face's
    // 240, and 128 over a black pixel gives 240 * 127 / 255 = 119.
    for (int Y = P.Height - 1; Y >= 0; --Y) // bottom-up
    {
        for (int X = 0; X < P.Width; ++X)
        {
            const std::uint32_t C = P.Pixels[static_cast<std::size_t>(Y * P.Width + X)];
            const std::uint32_t A = C >> 24;
            // Low byte first, which is the blue, green, red order of the file.
            for (int Shift : {0, 8, 16})
            {
                const std::uint32_t Fore = (C >> Shift) & 0xFF;
                const std::uint32_t Back = (Face >> Shift) & 0xFF;
                B += static_cast<char>((Fore * A + Back * (255 - A)) / 255);
            }
        }
        B.append(static_cast<std::size_t>(Row - P.Width * 3), '\0');
    }
    return B;
}

// The picture as a bitmap button's glyph holds it: its length, then the file.
std::string GlyphData(const std::string& File)
{
    std::string Data;
    const auto Size = static_cast<std::uint32_t>(File.size());
    for (int I = 0; I < 4; ++I)
        Data += static_cast<char>((Size >> (8 * I)) & 0xFF);
    return Data + File;
}

// The file of picture Index: a classic list's cell, a virtual list's image from its collection.
std::string PictureFile(TCustomImageList& Images, int Index, const std::vector<TImageListPicture>& Pictures)
{
    if (auto* Virtual = dynamic_cast<TVirtualImageList*>(&Images))
        return Virtual->ImageCollection() && Index < Virtual->Images().Count()
                   ? Virtual->ImageCollection()->ImageData(Virtual->Images()[Index].CollectionName)
                   : std::string();
    return Index < static_cast<int>(Pictures.size()) ? BitmapFile(Pictures[static_cast<std::size_t>(Index)])
                                                     : std::string();
}

const char* const FontNames[] = {"MS Sans Serif", "Tahoma",          "Segoe UI", "Arial",  "Verdana",
                                 "Courier New",   "Times New Roman", "Consolas", "Calibri"};

} // namespace

bool StringListDialog(std::string& Text)
{
    TForm Dialog(nullptr);
    SetupDialog(Dialog, "dlgStringList", "String List Editor", 420, 300);
    auto* Count = Make<TLabel>(Dialog, "lblLines", 8, 8, 200, 13);
    auto* Memo = Make<TMemo>(Dialog, "memLines", 8, 26, 404, 234);
    Memo->SetScrollBars(TScrollStyle::ssBoth);
    Memo->SetWordWrap(false);
    Memo->Lines().SetText(Text);
    // The text went in before OnChange was set, so the first count is put in by hand.
    Count->SetCaption(LinesCaption(Memo->Lines().Count()));
    Memo->OnChange = [Memo, Count](TObject*) { Count->SetCaption(LinesCaption(Memo->Lines().Count())); };
    DialogButton(Dialog, "btnOK", "OK", 256, 268, mrOk);
    DialogButton(Dialog, "btnCancel", "Cancel", 337, 268, mrCancel);
    // The memo keeps plain Enter for new lines; there Ctrl+Enter accepts.
    DialogKeys(Dialog, Dialog, {Memo});
    Dialog.SetActiveControl(Memo);
    if (Dialog.ShowModal() != mrOk) return false;
    // Turns the memo's line ends back into single LFs and drops one final LF, so "a\r\nb\r\n"
    // comes back as "a\nb". Only one is dropped, so a blank last line is kept.
    Text = StringReplace(Memo->Lines().Text(), "\r\n", "\n", rfReplaceAll);
    if (!Text.empty() && Text.back() == '\n') Text.pop_back();
    return true;
}

bool FontDialog(TFont& Font)
{
    TForm Dialog(nullptr);
    SetupDialog(Dialog, "dlgFont", "Font", 372, 214);
    Make<TLabel>(Dialog, "lblFontName", 8, 8, 60, 13)->SetCaption("Font:");
    auto* Name = Make<TComboBox>(Dialog, "cmbFontName", 8, 24, 200, 21);
    for (const char* N : FontNames)
        Name->Items().Add(N);
    // A font outside the fixed list is added to it, so that the current name can be selected.
    if (Name->ItemIndexOf(Font.Name()) < 0) Name->Items().Add(Font.Name());
    Name->SetItemIndex(Name->ItemIndexOf(Font.Name()));
    Make<TLabel>(Dialog, "lblFontSize", 216, 8, 60, 13)->SetCaption("Size:");
    auto* Size = Make<TEdit>(Dialog, "edtFontSize", 216, 24, 60, 21);
    Size->SetText(std::to_string(Font.Size()));

    struct TStyleBox
    {
        const char* Name;
        const char* Caption;
        TFontStyles Style;
    };
    const TStyleBox Boxes[] = {{"chkBold", "Bold", fsBold},
                               {"chkItalic", "Italic", fsItalic},
                               {"chkUnderline", "Underline", fsUnderline},
                               {"chkStrikeOut", "Strikeout", fsStrikeOut}};
    std::vector<std::pair<TCheckBox*, TFontStyles>> Styles;
    for (std::size_t I = 0; I < std::size(Boxes); ++I)
    {
        // Two boxes a row: the fourth, I = 3, lands at 8 + 104 = 112 across and 56 + 22 = 78 down.
        auto* Box = Make<TCheckBox>(Dialog, Boxes[I].Name, 8 + static_cast<int>(I % 2) * 104,
                                    56 + static_cast<int>(I / 2) * 22, 100, 17);
        Box->SetCaption(Boxes[I].Caption);
        Box->SetChecked(Font.Style() & Boxes[I].Style);
        Styles.emplace_back(Box, Boxes[I].Style);
    }
    Make<TLabel>(Dialog, "lblFontColor", 8, 108, 60, 13)->SetCaption("Colour:");
    auto* Color = Make<TComboBox>(Dialog, "cmbFontColor", 8, 124, 200, 21);
    for (const std::string& C : ColorNames())
        Color->Items().Add(C);
    Color->SetText(ColorText(Font.Color()));
    Color->SetItemIndex(Color->ItemIndexOf(ColorText(Font.Color())));

    auto* Sample = Make<TLabel>(Dialog, "lblSample", 8, 156, 268, 50);
    Sample->SetCaption("AaBbYyZz");
    // Edits go to this copy; Font itself is assigned only after OK.
    TFont Chosen = Font;
    // Reads all the controls into Chosen and shows it in the sample. It runs on every change, so
    // it meets half-typed input: an empty name, or a size that is no number from 1 to 999, is
    // skipped and Chosen keeps what it has.
    auto Apply = [&]
    {
        const std::string N = Trim(Name->Text());
        if (!N.empty()) Chosen.SetName(N);
        if (int Points = 0; TryStrToInt(Trim(Size->Text()), Points) && Points > 0 && Points < 1000)
        {
            if (Points != Font.Size()) Chosen.SetSize(Points);
        }
        // Built up from nothing each time, so clearing a box takes its style away.
        TFontStyles Style = 0;
        for (const auto& [Box, Bit] : Styles)
            if (Box->Checked()) Style |= Bit;
        Chosen.SetStyle(Style);
        if (std::int64_t C = 0; IdentToColor(Trim(Color->Text()), C))
            Chosen.SetColor(static_cast<TColor>(C));
        else if (const std::string T = Trim(Color->Text()); T.size() > 1 && T.size() <= 9 && T[0] == '$')
        {
            std::uint32_t V = 0;
            const auto [End, Error] = std::from_chars(T.data() + 1, T.data() + T.size(), V, 16);
            if (Error == std::errc() && End == T.data() + T.size()) Chosen.SetColor(static_cast<TColor>(V));
        }
        Sample->Font() = Chosen;
    };
    Apply();
    Name->OnChange = [&](TObject*) { Apply(); };
    Size->OnChange = [&](TObject*) { Apply(); };
    Color->OnChange = [&](TObject*) { Apply(); };
    for (const auto& Entry : Styles)
        Entry.first->OnClick = [&](TObject*) { Apply(); };
    DialogButton(Dialog, "btnOK", "OK", 289, 24, mrOk);
    DialogButton(Dialog, "btnCancel", "Cancel", 289, 55, mrCancel);
    DialogKeys(Dialog, Dialog, {});
    Dialog.SetActiveControl(Name);
    if (Dialog.ShowModal() != mrOk) return false;
    // Reads the controls once more, so the result does not depend on every edit having raised a
    // change event.
    Apply();
    Font = Chosen;
    return true;
}

bool CustomColorDialog(TColor& Color)
{
    TForm Dialog(nullptr);
    SetupDialog(Dialog, "dlgColor", "Colour", 252, 112);
    auto* Sample = Make<TPanel>(Dialog, "pnlSample", 8, 8, 64, 64);
    Sample->SetCaption("");
    // Lets the panel paint its own colour, which is the sample, instead of the parent's
    // background.
    Sample->SetParentBackground(false);
    const TColor Start = Color < 0 ? clBlack : Color; // a system colour has no fixed value
    std::vector<TEdit*> Parts;
    const char* const Names[][2] = {{"edtRed", "Red:"}, {"edtGreen", "Green:"}, {"edtBlue", "Blue:"}};
    for (int I = 0; I < 3; ++I)
    {
        Make<TLabel>(Dialog, (std::string(Names[I][0]) + "Label").c_str(), 80, 12 + I * 24, 40, 13)
            ->SetCaption(Names[I][1]);
        auto* Part = Make<TEdit>(Dialog, Names[I][0], 124, 8 + I * 24, 40, 21);
        // TColor keeps red in the lowest byte, then green, then blue, so the part's index times 8
        // is its shift.
        Part->SetText(std::to_string((Start >> (8 * I)) & 0xFF));
        Parts.push_back(Part);
    }
    TColor Chosen = Start;
    // Puts the three parts together: 255, 128 and 0 give 0x0080FF. A part that is empty, not a
    // number or outside 0 to 255 takes its byte from Chosen, the last colour put together, so one
    // bad box does not disturb the other two.
    auto Apply = [&]
    {
        TColor C = 0;
        for (int I = 0; I < 3; ++I)
        {
            int V = 0;
            if (!TryStrToInt(Trim(Parts[static_cast<std::size_t>(I)]->Text()), V) || V < 0 || V > 255)
                V = (Chosen >> (8 * I)) & 0xFF;
            C |= V << (8 * I);
        }
        Chosen = C;
        Sample->SetColor(Chosen);
    };
    Apply();
    for (TEdit* Part : Parts)
        Part->OnChange = [&](TObject*) { Apply(); };
    DialogButton(Dialog, "btnOK", "OK", 172, 8, mrOk);
    DialogButton(Dialog, "btnCancel", "Cancel", 172, 39, mrCancel);
    DialogKeys(Dialog, Dialog, {});
    Dialog.SetActiveControl(Parts.front());
    if (Dialog.ShowModal() != mrOk) return false;
    Apply();
    Color = Chosen;
    return true;
}

// Lays out one button a picture, eight to a row, after a "None" button for -1. Index changes only
// when the dialog ends with mrOk.
bool ImageIndexDialog(TCustomImageList& Images, int& Index)
{
    constexpr int Cell = 44, PerRow = 8;
    const int Count = Images.Count();
    // Fetched once for all the buttons, and handed to PictureFile for each.
    const std::vector<TImageListPicture> Pictures = Images.Pictures();
    TForm Dialog(nullptr);
    // Rounds up, with one more slot for "None": 7 pictures fill one row of 8, and 8 pictures need
    // a second row.
    const int Rows = (Count + 1 + PerRow - 1) / PerRow;
    SetupDialog(Dialog, "dlgImageIndex", "Image Index", 16 + PerRow * Cell, 16 + Rows * Cell + 33);
    // Starts at the current index, so accepting without a click leaves it as it was.
    int Picked = Index;
    auto Button = [&](int I)
    {
        // Picture 8 is in slot 9, the second column of the second row, at 52, 52.
        const int Slot = I + 1; // (none) first
        const std::string Name = I < 0 ? "btnImageNone" : "btnImage" + std::to_string(I);
        auto* B = Make<TBitBtn>(Dialog, Name.c_str(), 8 + Slot % PerRow * Cell, 8 + Slot / PerRow * Cell,
                                Cell - 4, Cell - 4);
        B->SetCaption(I < 0 ? "None" : std::to_string(I));
        B->SetDefault(I == Index); // the current one stands out, and Enter keeps it
        const std::string File = I < 0 ? std::string() : PictureFile(Images, I, Pictures);
        if (!File.empty())
        {
            B->Glyph().SetData(GlyphData(File));
            B->SetLayout(TButtonLayout::blGlyphTop);
        }
        B->OnClick = [&Picked, &Dialog, I](TObject*)
        {
            Picked = I;
            Dialog.SetModalResult(mrOk);
        };
    };
    for (int I = -1; I < Count; ++I)
        Button(I);
    DialogButton(Dialog, "btnCancel", "Cancel", Dialog.ClientWidth() - 83, Dialog.ClientHeight() - 33,
                 mrCancel);
    DialogKeys(Dialog, Dialog, {});
    if (Dialog.ShowModal() != mrOk) return false;
    Index = Picked;
    return true;
}

// Edits a collection property of the selected component. Each button or value handler asks the
// designer to make the change and, if that succeeds, calls Fill, which reloads the items, then the
// chosen item's properties, then the value box. The modal result is not looked at, since changes
// are already made by the time the dialog closes.
bool EditCollection(TFormDesigner& D, const std::string& Property)
{
    // Comes before the caption, which reads the first selected component and so needs a selection.
    if (!CollectionOf(D, Property)) return false;
    TForm Dialog(nullptr);
    SetupDialog(Dialog, "dlgCollection", "Editing " + D.Selection().front()->Name() + "." + Property, 532,
                300);
    constexpr int NameWidth = 100; // the item properties' name column
    auto* Items = Make<TListBox>(Dialog, "lstItems", 8, 8, 200, 284);
    auto* Add = Make<TButton>(Dialog, "btnAdd", 216, 8, 80, 25);
    Add->SetCaption("Add");
    auto* Delete = Make<TButton>(Dialog, "btnDelete", 216, 38, 80, 25);
    Delete->SetCaption("Delete");
    auto* Up = Make<TButton>(Dialog, "btnUp", 216, 76, 80, 25);
    Up->SetCaption("Move Up");
    auto* Down = Make<TButton>(Dialog, "btnDown", 216, 106, 80, 25);
    Down->SetCaption("Move Down");
    auto* Props = Make<TListBox>(Dialog, "lstItemProps", 304, 8, 220, 226);
    Props->TabWidth = NameWidth * 2 / 3; // dialog units of the classic font: a pixel and a half each
    Props->SetItemHeight(18);
    auto* Value = Make<TEdit>(Dialog, "edtItemValue", 304, 240, 220, 21);
    // Shares its place with the edit box; ShowValue makes one of the two visible.
    auto* Choice = Make<TComboBox>(Dialog, "cmbItemValue", 304, 240, 220, 21);
    Choice->SetStyle(TComboBoxStyle::csDropDownList);
    DialogButton(Dialog, "btnClose", "Close", 449, 267, mrCancel)->SetDefault(false);

    // Matches the lines of Props one for one, so a list index is also an index here.
    std::vector<TInspectorRow> Rows;
    bool Filling = false;
    // The pointer goes into Rows and is good only until FillProps loads them again. Null when no
    // property is chosen.
    auto ChosenRow = [&]() -> const TInspectorRow*
    {
        const int I = Props->ItemIndex();
        return I >= 0 && I < static_cast<int>(Rows.size()) ? &Rows[static_cast<std::size_t>(I)] : nullptr;
    };
    auto ShowValue = [&]
    {
        const TInspectorRow* Row = ChosenRow();
        const bool List = Row && !Row->Values.empty();
        // Filling the boxes may raise their change events; while this is set, SetValue ignores
        // them, so showing a value never writes it back.
        Filling = true;
        Value->SetVisible(!List);
        Choice->SetVisible(List);
        Value->SetEnabled(Row && !(Row->Attributes & paReadOnly));
        Value->SetText(Row && !List ? Row->Value : "");
        Choice->Items().Clear();
        if (List)
        {
            for (const std::string& V : Row->Values)
                Choice->Items().Add(V);
            Choice->SetItemIndex(Choice->ItemIndexOf(Row->Value));
        }
        Filling = false;
    };
    auto FillProps = [&]
    {
        // The property's position is kept across a reload, so the same line stays chosen after an
        // edit or when another item is picked, unless the new list is too short.
        const int Chosen = Props->ItemIndex();
        Rows = CollectionItemRows(D, Property, Items->ItemIndex());
        Props->Items().Clear();
        // Nested properties are indented three spaces a level, and the tab starts the value
        // column.
        for (const TInspectorRow& Row : Rows)
            Props->Items().Add(std::string(static_cast<std::size_t>(Row.Depth) * 3, ' ') + Row.Caption() +
                               "\t" + Row.Value);
        Props->SetItemIndex(Chosen < static_cast<int>(Rows.size()) ? Chosen : -1);
        ShowValue();
    };
    auto Fill = [&](int Chosen)
    {
        Items->Items().Clear();
        // The collection is looked up afresh on each fill, so no pointer to it is held across an
        // edit.
        if (TCollection* C = CollectionOf(D, Property))
            for (int I = 0; I < C->Count(); ++I)
                Items->Items().Add(CollectionItemText(*C, I));
        // An index past the end falls back to the last item, and an empty list gives -1, which
        // disables Delete and both move buttons.
        Items->SetItemIndex(Chosen < Items->Items().Count() ? Chosen : Items->Items().Count() - 1);
        Delete->SetEnabled(Items->ItemIndex() >= 0);
        Up->SetEnabled(Items->ItemIndex() > 0);
        Down->SetEnabled(Items->ItemIndex() >= 0 && Items->ItemIndex() < Items->Items().Count() - 1);
        FillProps();
    };
    auto Step = [&](int By)
    {
        const int I = Items->ItemIndex();
        // The selection follows the moved item to its new place.
        if (MoveCollectionItem(D, Property, I, I + By)) Fill(I + By);
    };
    auto SetValue = [&](const std::string& Text)
    {
        const TInspectorRow* Row = ChosenRow();
        if (!Row || Filling) return;
        const int Item = Items->ItemIndex();
        // The whole dialog is reloaded, as an item's text in the list may depend on the value just
        // set. Row must not be used after this.
        if (SetCollectionItemValue(D, Property, Item, Row->Name, Text)) Fill(Item);
    };
    Items->OnClick = [&](TObject*) { Fill(Items->ItemIndex()); };
    Props->OnClick = [&](TObject*) { ShowValue(); };
    Add->OnClick = [&](TObject*)
    {
        // The count is read before the reload: with three items it is 3, the index of the last one
        // once there are four.
        if (AddCollectionItem(D, Property)) Fill(Items->Items().Count());
    };
    Delete->OnClick = [&](TObject*)
    {
        const int I = Items->ItemIndex();
        // The item after the deleted one moves into its place and is chosen; if the last was
        // deleted, Fill steps back to the new last.
        if (DeleteCollectionItem(D, Property, I)) Fill(I);
    };
    Up->OnClick = [&](TObject*) { Step(-1); };
    Down->OnClick = [&](TObject*) { Step(1); };
    Choice->OnChange = [&](TObject*)
    {
        if (Choice->ItemIndex() >= 0) SetValue(Choice->Items()[Choice->ItemIndex()]);
    };
    // Enter applies the value here instead of closing the dialog. As DialogKeys leaves a control
    // with its own handler alone, Escape has to be handled here too.
    Value->OnKeyDown = [&](TObject*, Word& Key, TShiftState Shift)
    {
        if (Key == VK_RETURN && Shift == 0)
        {
            Key = 0;
            SetValue(Value->Text());
        }
        else if (Key == VK_ESCAPE && Shift == 0)
        {
            Key = 0;
            Dialog.SetModalResult(mrCancel);
        }
    };
    DialogKeys(Dialog, Dialog, {});
    // Loads the lists and sets the buttons' state before the form is shown, with the first item
    // chosen if there is one.
    Fill(0);
    Dialog.ShowModal();
    return true;
}

} // namespace rtl
