/*
 * Draws the designer palette's pictures for the platform's standard classes without any image
 * resources. The class name picks a branch, which paints simple shapes on a grey pixel grid in
 * memory, and the finished grid is then written out as the bytes of a BMP file. Later shapes
 * overwrite earlier ones, so the order of the drawing calls within a branch is part of the
 * picture. A name that no branch lists gives an empty string instead of a blank glyph.
 */
#include <korvane/platform/designer/PaletteGlyphs.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

namespace rtl
{

namespace
{

constexpr int N = PaletteGlyphSize;
using TPixel = std::uint32_t; // 0xRRGGBB
constexpr TPixel Back = 0xC0C0C0, White = 0xFFFFFF, Black = 0x000000, Dark = 0x808080, Blue = 0x000080;

struct TGlyph
{
    // Rows run from the top down, with pixel (X, Y) at Y * N + X: (2, 1) is element 26.
    std::array<TPixel, N * N> P;
    TGlyph() { P.fill(Back); }
    // The shapes all paint through here, so this one range check clips them: a part outside the
    // grid is dropped rather than written past the array.
    void Dot(int X, int Y, TPixel C)
    {
        if (X >= 0 && X < N && Y >= 0 && Y < N) P[static_cast<std::size_t>(Y * N + X)] = C;
    }
    // R and B are exclusive: Fill(8, 11, 16, 13, ...) covers columns 8 to 15 and rows 11 and 12. A
    // rectangle with R <= L or B <= T paints nothing.
    void Fill(int L, int T, int R, int B, TPixel C)
    {
        for (int Y = T; Y < B; ++Y)
            for (int X = L; X < R; ++X)
                Dot(X, Y, C);
    }
    void Frame(int L, int T, int R, int B, TPixel C)
    {
        Fill(L, T, R, T + 1, C);
        Fill(L, B - 1, R, B, C);
        Fill(L, T, L + 1, B, C);
        Fill(R - 1, T, R, B, C);
    }
    // Light top-left, dark bottom-right.
    void Raised(int L, int T, int R, int B)
    {
        Fill(L, T, R, B, Back);
        Fill(L, T, R, T + 1, White);
        Fill(L, T, L + 1, B, White);
        // The dark edges go on last, so they take the top-right and bottom-left corners from the
        // white ones.
        Fill(L, B - 1, R, B, Black);
        Fill(R - 1, T, R, B, Black);
    }
    // Both ends are drawn, unlike the exclusive edges of Fill. It takes one step a pixel along the
    // longer axis and interpolates both coordinates from the start: (12, 3) to (5, 20) has 17
    // steps, and step 5 lands on (10, 8). The max with 1 keeps a single point, with no steps, from
    // dividing by zero.
    void Line(int X0, int Y0, int X1, int Y1, TPixel C)
    {
        const int Steps = std::max(std::abs(X1 - X0), std::abs(Y1 - Y0));
        for (int I = 0; I <= Steps; ++I)
            Dot(X0 + (X1 - X0) * I / std::max(Steps, 1), Y0 + (Y1 - Y0) * I / std::max(Steps, 1), C);
    }
    void Circle(int CX, int CY, int R, TPixel C, bool Filled)
    {
        for (int Y = -R; Y <= R; ++Y)
            for (int X = -R; X <= R; ++X)
            {
                const int D = X * X + Y * Y;
                // The outline is a ring one pixel wide, between radius R - 1 and R: for R = 8 it
                // keeps squared distances from 49 to 64.
                if (Filled ? D <= R * R : (D <= R * R && D >= (R - 1) * (R - 1))) Dot(CX + X, CY + Y, C);
            }
    }
    void Box(int L, int T, int R, int B) // a sunken white field
    {
        Fill(L, T, R, B, White);
        Frame(L, T, R, B, Dark);
    }
    // Builds the whole file: 54 bytes of headers, then 24 rows of 72 bytes, 1782 in all. Rows need
    // no padding only because 72 is a multiple of 4; another glyph size could need it.
    std::string Bmp() const
    {
        const int Row = N * 3; // 72: a multiple of 4
        const std::uint32_t Size = 54 + static_cast<std::uint32_t>(Row * N);
        std::string B;
        // BMP numbers are stored low byte first, whatever the byte order of the machine.
        auto U16 = [&](std::uint32_t V)
        { B += static_cast<char>(V & 0xFF), B += static_cast<char>((V >> 8) & 0xFF); };
        auto U32 = [&](std::uint32_t V) { U16(V & 0xFFFF), U16(V >> 16); };
        B += "BM";
        // File size, reserved, offset of the pixels, then the 40-byte info header with width and
        // height. The positive height is what declares the rows bottom-up, to match the loop
        // below.
        U32(Size), U32(0), U32(54), U32(40), U32(N), U32(N);
        U16(1), U16(24), U32(0), U32(static_cast<std::uint32_t>(Row * N)), U32(2835), U32(2835), U32(0),
            U32(0);
        for (int Y = N - 1; Y >= 0; --Y) // bottom-up
            for (int X = 0; X < N; ++X)
            {
                const TPixel C = P[static_cast<std::size_t>(Y * N + X)];
                // BMP wants blue, green, red, so the low byte goes first: Blue, 0x000080, becomes
                // 80 00 00.
                B += static_cast<char>(C & 0xFF), B += static_cast<char>((C >> 8) & 0xFF),
                    B += static_cast<char>((C >> 16) & 0xFF);
            }
        return B;
    }
};

bool Is(std::string_view Name, std::initializer_list<std::string_view> Names)
{
    for (std::string_view N0 : Names)
        if (Name == N0) return true;
    return false;
}

} // namespace

// Names are matched exactly, case included, and no ancestor is looked at, so a new class gets a
// picture only once its own name is listed.
std::string StandardPaletteBitmap(const TClassInfo& Class)
{
    const std::string_view Name = Class.Name;
    TGlyph G;
    if (Is(Name, {"TEdit", "TMaskEdit", "TLabeledEdit", "TButtonedEdit", "TSpinEdit", "THotKey"}))
    {
        G.Box(2, 7, 22, 17);
        G.Line(6, 9, 6, 14, Black); // the caret
    }
    else if (Is(Name, {"TButton", "TBitBtn", "TSpeedButton"}))
    {
        G.Raised(2, 6, 22, 18);
        G.Fill(8, 11, 16, 13, Black);
    }
    else if (Is(Name, {"TLabel", "TStaticText"}))
    {
        G.Line(12, 3, 5, 20, Black), G.Line(12, 3, 19, 20, Black), G.Line(8, 13, 16, 13, Black);
    }
    else if (Is(Name, {"TCheckBox", "TCheckListBox"}))
    {
        G.Box(5, 5, 19, 19);
        G.Line(8, 12, 11, 15, Black), G.Line(11, 15, 16, 8, Black);
    }
    else if (Is(Name, {"TRadioButton", "TRadioGroup"}))
    {
        G.Circle(12, 12, 8, Dark, false);
        G.Circle(12, 12, 3, Black, true);
    }
    else if (Is(Name, {"TComboBox", "TComboBoxEx", "TColorBox", "TDateTimePicker", "TDriveComboBox",
                       "TFilterComboBox"}))
    {
        G.Box(2, 7, 22, 17);
        G.Raised(15, 8, 21, 16);
        G.Line(16, 11, 19, 11, Black), G.Line(17, 12, 18, 12, Black);
    }
    else if (Is(Name, {"TListBox", "TColorListBox", "TListView", "TTreeView", "TValueListEditor",
                       "TDirectoryListBox", "TFileListBox"}))
    {
        G.Box(3, 2, 21, 22);
        // Lines at 5, 9, 13 and 17; the blue one at 9 stands for the selected item.
        for (int Y = 5; Y < 20; Y += 4)
            G.Line(6, Y, 18, Y, Y == 9 ? Blue : Black);
    }
    else if (Is(Name, {"TMemo", "TRichEdit"}))
    {
        G.Box(3, 2, 21, 22);
        for (int Y = 5; Y < 20; Y += 3)
            G.Line(6, Y, Y % 2 ? 15 : 18, Y, Black);
    }
    else if (Is(Name, {"TPanel", "TScrollBox", "TFlowPanel", "TGridPanel", "TBevel", "TControlBar",
                       "TCategoryPanelGroup", "TPageScroller"}))
    {
        G.Raised(2, 4, 22, 20);
        G.Frame(4, 6, 20, 18, Dark);
    }
    else if (Is(Name, {"TGroupBox"}))
    {
        G.Frame(2, 7, 22, 21, Dark);
        // Wipes the frame's top edge from column 5 to 12 before the caption line is drawn in the
        // gap.
        G.Fill(5, 6, 13, 9, Back);
        G.Line(5, 7, 12, 7, Black);
    }
    else if (Is(Name, {"TImage", "TPaintBox", "TShape", "TImageList"}))
    {
        G.Box(2, 3, 22, 21);
        G.Circle(8, 8, 2, 0xFFCC00, true);
        G.Line(4, 19, 11, 11, 0x008000), G.Line(11, 11, 15, 15, 0x008000), G.Line(15, 15, 20, 10, 0x008000);
    }
    else if (Is(Name, {"TTimer", "TAnimate"}))
    {
        G.Circle(12, 12, 9, Black, false);
        G.Line(12, 12, 12, 6, Black), G.Line(12, 12, 16, 12, Black);
    }
    else if (Is(Name, {"TMainMenu", "TPopupMenu"}))
    {
        G.Fill(2, 4, 22, 9, White);
        G.Frame(2, 4, 22, 9, Dark);
        G.Line(4, 6, 8, 6, Black), G.Line(11, 6, 15, 6, Black);
        if (Name == "TPopupMenu") G.Box(10, 9, 21, 20);
    }
    else if (Is(Name, {"TActionList", "TApplicationEvents"}))
    {
        for (int Y = 4; Y < 22; Y += 6)
            G.Fill(4, Y, 8, Y + 4, Blue), G.Line(10, Y + 2, 20, Y + 2, Black);
    }
    else if (Is(Name, {"TOpenDialog", "TSaveDialog", "TFontDialog", "TColorDialog", "TPrintDialog",
                       "TPrinterSetupDialog", "TFindDialog", "TReplaceDialog", "TFileOpenDialog",
                       "TFileSaveDialog", "TTaskDialog"}))
    {
        G.Raised(2, 3, 22, 21);
        G.Fill(3, 4, 21, 8, Blue);
        G.Raised(14, 15, 20, 19);
    }
    else if (Is(Name, {"TPageControl", "TTabControl", "THeaderControl", "TNotebook"}))
    {
        // The tabs reach down to row 8, where the page drawn next covers their dark bottom edges
        // and joins them to it.
        G.Raised(3, 4, 10, 9), G.Raised(10, 4, 17, 9);
        G.Raised(2, 8, 22, 21);
    }
    else if (Is(Name, {"TTrackBar", "TProgressBar", "TUpDown", "TSpinButton", "TSplitter", "TStatusBar",
                       "TToolBar", "TCoolBar"}))
    {
        G.Box(2, 9, 22, 15);
        G.Fill(3, 10, 12, 14, Blue);
    }
    else if (Is(Name, {"TStringGrid", "TDrawGrid", "TMonthCalendar"}))
    {
        G.Box(2, 3, 22, 21);
        for (int I = 7; I < 21; I += 5)
            G.Line(2, I, 21, I, Dark), G.Line(I, 3, I, 20, Dark);
    }
    else if (Is(Name, {"TMediaPlayer"}))
    {
        G.Raised(2, 7, 22, 17);
        // Each column is as tall as or shorter than the one before: rows 9 to 15 at the left, 11
        // to 13 at the right.
        for (int X = 0; X < 6; ++X)
            G.Line(8 + X, 9 + X / 2, 8 + X, 15 - X / 2, Black); // the play arrow
    }
    else
        return {};
    return G.Bmp();
}

} // namespace rtl
