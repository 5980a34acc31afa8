#pragma once
// Drawing of the common controls that have no Qt widget of their own (internal to the Qt backend):
// tool buttons, status bars, header sections, up-down arrows, images, shapes and bevels, each into a
// widget of the control's size with that widget's style.
#include <QColor>
#include <QImage>
#include <QString>
#include <string>

#include <korvane/platform/controls/Graphics.h>

class QPainter;
class QWidget;

namespace rtl
{
class TToolButton;
class TStatusBar;
class THeaderControl;
class TUpDown;
class TPicture;
class TImage;
class TShape;
class TBevel;
} // namespace rtl

namespace rtl::qt
{

// A plain colour as Qt's; system and special colours give Fallback.
QColor Rgb(TColor Color, const QColor& Fallback);
// A caption without its accelerator marks ("&&" stays one "&").
QString NoAccel(const std::string& S);

void PaintToolButton(QPainter& P, QWidget& W, TToolButton& B);
void PaintStatusBar(QPainter& P, QWidget& W, TStatusBar& S);
void PaintHeader(QPainter& P, QWidget& W, THeaderControl& H);
void PaintUpDown(QPainter& P, QWidget& W, TUpDown& U);
// The picture's graphic decoded (bitmaps, PNG, JPEG...), or a null image.
QImage PictureImage(const TPicture& Picture);
void PaintImage(QPainter& P, QWidget& W, TImage& I);
void PaintShape(QPainter& P, QWidget& W, TShape& S);
void PaintBevel(QPainter& P, QWidget& W, TBevel& B);

} // namespace rtl::qt
