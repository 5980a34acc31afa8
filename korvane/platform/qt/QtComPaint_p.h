#pragma once
// Drawing of the common controls that have no Qt widget of their own (internal to the Qt backend):
// tool buttons, status bars, header sections, up-down arrows, images, shapes and bevels, each into a
// widget of the control's size with that widget's style.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>

#include <korvane/platform/controls/Graphics.h>

class QPainter;
class QWidget;

namespace rtl
{
class TToolButton;
class TCustomImageList;
class TStatusBar;
class THeaderControl;
class TUpDown;
class TPicture;
class TImage;
class TShape;
class TBevel;
class TControl;
} // namespace rtl

namespace rtl::qt
{

// A plain colour as Qt's; system and special colours give Fallback.
QColor Rgb(TColor Color, const QColor& Fallback);
// A caption without its accelerator marks ("&&" stays one "&").
QString NoAccel(const std::string& S);
// A caption as rich text with its accelerator letter underlined ("&&" is one "&"), or an empty string
// when it has no accelerator; for labels, which Qt underlines only with a buddy.
QString AccelRichText(const QString& S);
// The frame style (QFrame's) of a framed box: BorderStyle bsSingle sunken (flat without Ctl3D), bsNone
// without a frame unless a bevel kind draws one.
int BoxFrameStyle(bool Single, bool Ctl3D, int BevelKind);

// Picture Index of an image list (the classic stream decoded, or a virtual list's picture from its
// collection), or a null image.
QImage ImageListImage(TCustomImageList& List, int Index);
// Where a tool button goes in its tool bar, laid out as the classic tool bar does: from Indent in rows,
// each button ButtonWidth x ButtonHeight (wider and taller to hold the captions when ShowCaptions is
// on, all the same size), drop-down buttons with room for their arrow, separators as wide as they are,
// a new row after a button with Wrap and, on a wrapping bar, where the next would not fit.
QRect ToolButtonRect(TToolButton& B);
void PaintToolButton(QPainter& P, QWidget& W, TToolButton& B);
void PaintStatusBar(QPainter& P, QWidget& W, TStatusBar& S);
void PaintHeader(QPainter& P, QWidget& W, THeaderControl& H);
void PaintUpDown(QPainter& P, QWidget& W, TUpDown& U);
// The picture's graphic decoded (bitmaps, PNG, JPEG...), or a null image.
QImage PictureImage(const TPicture& Picture);
// At design time, the dashed bounds of a control that may show nothing until its program paints it (a
// paint box, an image without a picture), so that it can be found and picked on the form.
void PaintDesignBounds(QPainter& P, QWidget& W, const TControl& C);
void PaintImage(QPainter& P, QWidget& W, TImage& I);
void PaintShape(QPainter& P, QWidget& W, TShape& S);
void PaintBevel(QPainter& P, QWidget& W, TBevel& B);
// A non-visual component on the design surface: a small button-like square with the class's picture
// (or, without one, the first letters of the class name) and the name below, elided to the icon's
// neighbourhood so that neighbouring names do not run into each other.
void PaintComponentIcon(QPainter& P, const QRect& R, const QImage& Picture, const QString& ClassName,
                        const QString& Name);

} // namespace rtl::qt
