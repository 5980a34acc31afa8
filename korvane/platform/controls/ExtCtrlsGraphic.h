/*
 * Declares the drawing controls together with the enums and name tables their published properties
 * use. State whose change must be announced is private behind a setter, while settings that are
 * merely kept are public fields. Pictures, brushes and pens are held by value and handed out by
 * reference, so callers edit them in place and there is no setter to replace them.
 */
#pragma once
// Controls that only draw: the image, the shape, the bevel and the paint box.
#include <string>
#include <string_view>

#include <korvane/platform/controls/Pictures.h>
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl
{

class TImage : public TGraphicControl
{
    RTL_CLASS(TImage)
  public:
    explicit TImage(TComponent* Owner);
    static const TPropertyTable& Published();
    TPicture& Picture() { return FPicture; }
    const TPicture& Picture() const { return FPicture; }
    bool Center() const { return FCenter; }
    void SetCenter(bool Value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);
    bool Proportional() const { return FProportional; }
    void SetProportional(bool Value);

    // Plain fields: assigning them notifies nobody. Their initial values match the defaults in
    // Published().
    bool AutoSize = false;
    bool IncrementalDisplay = false;
    bool Transparent = false;
    TNotifyEvent OnProgress;

  private:
    TPicture FPicture;
    bool FCenter = false;
    bool FStretch = false;
    bool FProportional = false;
};

enum class TShapeType : std::uint8_t
{
    stRectangle,
    stSquare,
    stRoundRect,
    stRoundSquare,
    stEllipse,
    stCircle
};
// Indexed by the enum's value, so the order must follow TShapeType exactly: value 4 is stEllipse
// and is named by entry 4. A new shape needs an entry at the same position in both.
inline constexpr const char* ShapeTypeNames[] = {"stRectangle",   "stSquare",  "stRoundRect",
                                                 "stRoundSquare", "stEllipse", "stCircle"};

class TShape : public TGraphicControl
{
    RTL_CLASS(TShape)
  public:
    explicit TShape(TComponent* Owner);
    static const TPropertyTable& Published();
    TShapeType Shape() const { return FShape; }
    void SetShape(TShapeType Value);
    TBrush& Brush() { return FBrush; }
    const TBrush& Brush() const { return FBrush; }
    TPen& Pen() { return FPen; }
    const TPen& Pen() const { return FPen; }

  private:
    // The first enumerator, value 0, which is also the default that Published() gives for Shape.
    TShapeType FShape = TShapeType::stRectangle;
    TBrush FBrush;
    TPen FPen;
};

enum class TBevelShape : std::uint8_t
{
    bsBox,
    bsFrame,
    bsTopLine,
    bsBottomLine,
    bsLeftLine,
    bsRightLine,
    bsSpacer
};
// Must stay in step with TBevelShape, entry by entry; bsSpacer is value 6 and the last name.
inline constexpr const char* BevelShapeNames[] = {"bsBox",      "bsFrame",     "bsTopLine", "bsBottomLine",
                                                  "bsLeftLine", "bsRightLine", "bsSpacer"};
// Shares the bs prefix with TBevelShape; as scoped enums the two cannot be mixed up without a
// cast.
enum class TBevelStyle : std::uint8_t
{
    bsLowered,
    bsRaised
};
inline constexpr const char* BevelStyleNames[] = {"bsLowered", "bsRaised"};

class TBevel : public TGraphicControl
{
    RTL_CLASS(TBevel)
  public:
    explicit TBevel(TComponent* Owner);
    static const TPropertyTable& Published();
    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape Value);
    TBevelStyle Style() const { return FStyle; }
    void SetStyle(TBevelStyle Value);

  private:
    // Both start at value 0, the default the table gives for Shape and for Style.
    TBevelShape FShape = TBevelShape::bsBox;
    TBevelStyle FStyle = TBevelStyle::bsLowered;
};

// A surface the application paints in OnPaint; the model draws nothing.
class TPaintBox : public TGraphicControl
{
    RTL_CLASS(TPaintBox)
  public:
    explicit TPaintBox(TComponent* Owner);
    static const TPropertyTable& Published();
    TNotifyEvent OnPaint;
};

} // namespace rtl
