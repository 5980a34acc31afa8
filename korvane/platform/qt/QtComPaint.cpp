/*
 * Draws toolbar buttons, status bars, headers, up-down arrows, pictures, shapes, bevels and
 * component icons through a caller's QPainter, mostly from a model control's state and the size
 * and palette of the widget passed in. Nothing is cached between calls, so a repaint reads
 * captions, pictures and sizes afresh. ImageListImage and PictureImage decode stored pictures into
 * a QImage that is null when there is none to draw, and the painters test for that null to choose
 * a substitute. ToolButtonRect paints nothing: it works out where a button belongs on its bar.
 * PaintComponentIcon restores the painter afterwards; the other painters may leave their pen,
 * brush or render hints set.
 */
#include <korvane/platform/qt/QtComPaint_p.h>

#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

#include <korvane/platform/controls/ComCtrlsBars.h>
#include <korvane/platform/controls/ComCtrlsPages.h>
#include <korvane/platform/controls/ExtCtrlsGraphic.h>
#include <korvane/platform/controls/ImgList.h>
#include <korvane/platform/controls/ToolWin.h>
#include <korvane/platform/qt/QtPeer.h>

namespace rtl::qt
{

// The low byte is red and the third byte blue, so 0xFF8000 gives red 0, green 128, blue 255. A
// value outside 0 to 0xFFFFFF is not a plain colour, and the caller's fallback stands in for it.
QColor Rgb(TColor Color, const QColor& Fallback)
{
    if (Color < 0 || Color > 0xFFFFFF) return Fallback;
    return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

QString NoAccel(const std::string& S)
{
    QString Q = QStr(S);
    // Doubled ampersands are parked as a control character while the single ones are removed, then
    // come back as one: "Save && &Exit" becomes "Save & Exit". Removing first would lose the
    // literal ampersand.
    Q.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    Q.remove(QLatin1Char('&'));
    Q.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return Q;
}

// Gives HTML with the first accelerator underlined, "&File" becoming "<u>F</u>ile", or an empty
// string when the text has no accelerator, so the caller can tell that the plain caption will do.
QString AccelRichText(const QString& S)
{
    QString R;
    bool Found = false;
    for (qsizetype I = 0; I < S.size(); ++I)
    {
        if (S[I] == u'&' && I + 1 < S.size())
        {
            // Steps past the ampersand to the character it marks. A second ampersand falls through
            // and is added as a literal one; a later marked character loses its ampersand but gets
            // no underline, as one accelerator is shown. A lone ampersand at the end of the text
            // is dropped.
            ++I;
            if (S[I] != u'&' && !Found)
            {
                Found = true;
                R += QStringLiteral("<u>") + QString(S[I]).toHtmlEscaped() + QStringLiteral("</u>");
                continue;
            }
        }
        else if (S[I] == u'&')
            continue;
        // Characters are escaped one at a time, so that a caption containing "<" is shown as typed
        // and not read as markup.
        R += S[I] == u'\n' ? QStringLiteral("<br>") : QString(S[I]).toHtmlEscaped();
    }
    if (!Found) return {};
    // Spaces are kept as typed, as in the plain caption.
    return QStringLiteral("<span style=\"white-space:pre-wrap\">") + R + QStringLiteral("</span>");
}

// Ctl3D matters just for a single border; without one, a non-zero BevelKind still gives a sunken
// panel.
int BoxFrameStyle(bool Single, bool Ctl3D, int BevelKind)
{
    if (!Single) return BevelKind != 0 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame;
    return Ctl3D ? QFrame::StyledPanel | QFrame::Sunken : QFrame::Box | QFrame::Plain;
}

// ---- bars ----

QImage ImageListImage(TCustomImageList& List, int Index)
{
    // A negative index means no picture; here, as for an index past the end, the result is a null
    // image.
    if (Index < 0) return {};
    if (auto* Virtual = dynamic_cast<TVirtualImageList*>(&List))
    {
        // A virtual list holds names, not pixels: the entry's CollectionName finds the encoded
        // bytes in the collection, and Qt works out their format. Bytes it cannot decode leave the
        // image null.
        if (Index >= Virtual->Images().Count() || !Virtual->ImageCollection()) return {};
        const std::string Data =
            Virtual->ImageCollection()->ImageData(Virtual->Images()[Index].CollectionName);
        QImage Image;
        Image.loadFromData(reinterpret_cast<const uchar*>(Data.data()), static_cast<int>(Data.size()));
        return Image;
    }
    std::vector<TImageListPicture> Pictures = List.Pictures();
    if (Index >= static_cast<int>(Pictures.size())) return {};
    const TImageListPicture& Picture = Pictures[static_cast<std::size_t>(Index)];
    // The rows are copied into the image's own buffer, so the result stays valid after the local
    // Pictures vector is gone. Pixels must hold Width times Height 32-bit values in the ARGB32
    // layout.
    QImage Image(Picture.Width, Picture.Height, QImage::Format_ARGB32);
    for (int Y = 0; Y < Picture.Height; ++Y)
        std::copy_n(Picture.Pixels.data() +
                        static_cast<std::size_t>(Y) * static_cast<std::size_t>(Picture.Width),
                    Picture.Width, reinterpret_cast<std::uint32_t*>(Image.scanLine(Y)));
    return Image;
}

namespace
{
bool IsSeparator(const TToolButton& B)
{
    return B.Style() == TToolButtonStyle::tbsSeparator || B.Style() == TToolButtonStyle::tbsDivider;
}

// With captions shown, buttons share one size, wide enough for the longest caption, hidden buttons
// included. For a 40 pixel caption, 16x16 images and a 15 pixel font, List mode (text beside the
// image) needs 70x24 and the stacked layout 48x41. ButtonWidth and ButtonHeight remain the
// minimum.
QSize ToolBarButtonSize(TToolBar& Bar)
{
    QSize Size(Bar.ButtonWidth(), Bar.ButtonHeight());
    if (!Bar.ShowCaptions()) return Size;
    const QFontMetrics M(QtFont(Bar.Font()));
    int Text = 0;
    for (int I = 0; I < Bar.ButtonCount(); ++I)
        if (!IsSeparator(*Bar.Buttons(I)))
            Text = std::max(Text, M.horizontalAdvance(NoAccel(Bar.Buttons(I)->Caption())));
    const int Image = Bar.Images() ? Bar.Images()->Height() : 0;
    if (Bar.List())
        return Size.expandedTo(
            QSize(Text + (Bar.Images() ? Bar.Images()->Width() : 0) + 14, std::max(Image, M.height()) + 8));
    return Size.expandedTo(QSize(Text + 8, Image + M.height() + 10));
}
} // namespace

// Lays the bar out from its first button until it reaches B, so the place depends on the buttons
// before it and not on B's stored bounds. Those bounds serve when B has no bar or is not found
// among its buttons.
QRect ToolButtonRect(TToolButton& B)
{
    TToolBar* Bar = B.ToolBar();
    if (!Bar) return QRect(B.Left(), B.Top(), B.Width(), B.Height());
    const QSize Size = ToolBarButtonSize(*Bar);
    const bool Wrapping = Bar->Wrapable && Bar->Width() > 0;
    int X = Bar->Indent, Y = 0;
    for (int I = 0; I < Bar->ButtonCount(); ++I)
    {
        TToolButton& Each = *Bar->Buttons(I);
        // Hidden buttons take no room, but B itself is placed even when hidden, so that the search
        // still finds it.
        if (!Each.Visible() && &Each != &B) continue;
        // A separator keeps its own width; a drop-down button gets 15 pixels more for its arrow
        // part.
        const int Width = IsSeparator(Each)                               ? Each.Width()
                          : Each.Style() == TToolButtonStyle::tbsDropDown ? Size.width() + 15
                                                                          : Size.width();
        // Testing X against the indent keeps a button wider than the bar on its row instead of
        // leaving an empty row before it. With 23x22 buttons, no indent and a bar 60 wide, the
        // third would end at 69, so it goes to (0, 22).
        if (Wrapping && X > Bar->Indent && X + Width > Bar->Width()) X = Bar->Indent, Y += Size.height();
        if (&Each == &B) return QRect(X, Y, Width, Size.height());
        X += Width;
        // Wrap breaks the row after its button, whether or not the bar is Wrapable.
        if (Each.Wrap) X = Bar->Indent, Y += Size.height();
    }
    return QRect(B.Left(), B.Top(), B.Width(), B.Height());
}

void PaintToolButton(QPainter& P, QWidget& W, TToolButton& B)
{
    const TToolButtonStyle Style = B.Style();
    if (Style == TToolButtonStyle::tbsSeparator || Style == TToolButtonStyle::tbsDivider)
    {
        P.setPen(W.palette().color(QPalette::Mid));
        P.drawLine(W.width() / 2, 3, W.width() / 2, W.height() - 4);
        return;
    }
    QStyleOptionToolButton O;
    O.initFrom(&W);
    O.rect = W.rect();
    O.state |= QStyle::State_AutoRaise;
    if (B.Down()) O.state |= QStyle::State_On | QStyle::State_Sunken;
    // initFrom took the enabled state from the widget; the model's own flag can still turn it off.
    if (!B.Enabled()) O.state &= ~QStyle::State_Enabled;
    O.arrowType = Qt::NoArrow;
    O.subControls = QStyle::SC_ToolButton;
    TToolBar* Bar = B.ToolBar();
    const bool Captions = Bar && Bar->ShowCaptions();
    QImage Image;
    if (Bar && Bar->Images()) Image = ImageListImage(*Bar->Images(), B.ImageIndex());
    if (!Image.isNull())
    {
        O.icon = QIcon(QPixmap::fromImage(Image));
        O.iconSize = Image.size();
    }
    // Without captions the style would draw the caption where the picture is missing.
    if (Captions) O.text = QStr(B.Caption()); // the style underlines the accelerator
    // Bar is dereferenced here just when Captions is true, which already implies that there is a
    // bar.
    O.toolButtonStyle = !Captions        ? Qt::ToolButtonIconOnly
                        : Image.isNull() ? Qt::ToolButtonTextOnly
                        : Bar->List()    ? Qt::ToolButtonTextBesideIcon
                                         : Qt::ToolButtonTextUnderIcon;
    if (Style == TToolButtonStyle::tbsDropDown)
    {
        O.features |= QStyleOptionToolButton::MenuButtonPopup;
        O.subControls |= QStyle::SC_ToolButtonMenu;
    }
    W.style()->drawComplexControl(QStyle::CC_ToolButton, &O, &P, &W);
    // A picture the image list does not hold (a program fills it at run time): a small mark stands for it.
    if (Image.isNull() && !Captions && (B.ImageIndex() >= 0 || !B.ImageName().empty()))
    {
        const int Size = std::min(16, std::min(W.width(), W.height()) - 6);
        // On a drop-down button the mark moves 7 pixels left, about half the arrow part, to sit
        // centred in the main part.
        QRect R((W.width() - Size) / 2 - (Style == TToolButtonStyle::tbsDropDown ? 7 : 0),
                (W.height() - Size) / 2, Size, Size);
        static const QColor Marks[] = {QColor(70, 120, 190), QColor(90, 160, 90), QColor(200, 140, 60),
                                       QColor(170, 80, 80), QColor(120, 100, 170)};
        P.setRenderHint(QPainter::Antialiasing);
        P.setPen(Qt::NoPen);
        // The index picks the colour, so a button keeps the same mark between paints: index 7
        // takes entry 2. A button with just an image name may have a negative index, which is
        // raised to 0 before the unsigned cast.
        P.setBrush(Marks[static_cast<std::size_t>(std::max(0, B.ImageIndex())) % 5]);
        P.drawRoundedRect(R.adjusted(2, 2, -2, -2), 3, 3);
    }
}

void PaintStatusBar(QPainter& P, QWidget& W, TStatusBar& S)
{
    P.fillRect(W.rect(), W.palette().window());
    P.setPen(W.palette().color(QPalette::Mid));
    P.drawLine(0, 0, W.width(), 0);
    P.setPen(W.palette().color(QPalette::WindowText));
    // A bar without panels shows SimpleText even when SimplePanel is off.
    if (S.SimplePanel() || S.Panels().Count() == 0)
    {
        P.drawText(W.rect().adjusted(4, 1, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, QStr(S.SimpleText()));
        return;
    }
    int X = 0;
    for (int I = 0; I < S.Panels().Count(); ++I)
    {
        const TStatusPanel& Panel = S.Panels()[I];
        const bool Last = I + 1 == S.Panels().Count();
        // The last panel takes what is left of the bar and ignores its own Width: with panels of
        // 100 and 50 on a bar 300 wide, the second is drawn 200 wide.
        QRect R(X, 2, Last ? W.width() - X : Panel.Width, W.height() - 3);
        if (Panel.Bevel != TStatusPanelBevel::pbNone)
        {
            P.setPen(W.palette().color(Panel.Bevel == TStatusPanelBevel::pbLowered ? QPalette::Mid
                                                                                   : QPalette::Light));
            // A one pixel outline covers one column more than the rectangle's width, so taking off
            // 2 leaves a one pixel gap before the next panel.
            P.drawRect(R.adjusted(0, 0, -2, -1));
        }
        // The bevel changed the pen, so the text colour is set again for each panel.
        P.setPen(W.palette().color(QPalette::WindowText));
        const Qt::Alignment A = Panel.Alignment == TAlignment::taCenter         ? Qt::AlignHCenter
                                : Panel.Alignment == TAlignment::taRightJustify ? Qt::AlignRight
                                                                                : Qt::AlignLeft;
        P.drawText(R.adjusted(3, 0, -4, 0), A | Qt::AlignVCenter, QStr(Panel.Text));
        X += Panel.Width;
    }
}

void PaintHeader(QPainter& P, QWidget& W, THeaderControl& H)
{
    int X = 0;
    for (int I = 0; I < H.Sections().Count(); ++I)
    {
        const THeaderSection& S = H.Sections()[I];
        QStyleOptionHeader O;
        O.initFrom(&W);
        O.rect = QRect(X, 0, S.Width, W.height());
        O.text = QStr(S.Text);
        W.style()->drawControl(QStyle::CE_Header, &O, &P, &W);
        X += S.Width;
    }
    // Fills the space after the last section with an empty one, so the header reaches the widget's
    // right edge.
    if (X < W.width())
    {
        QStyleOptionHeader O;
        O.initFrom(&W);
        O.rect = QRect(X, 0, W.width() - X, W.height());
        W.style()->drawControl(QStyle::CE_Header, &O, &P, &W);
    }
}

void PaintUpDown(QPainter& P, QWidget& W, TUpDown& U)
{
    const bool Vertical = U.Orientation() == TUDOrientation::udVertical;
    // Half 0 is the up or left button and half 1 the down or right one.
    for (int Half = 0; Half < 2; ++Half)
    {
        QStyleOptionButton B;
        B.initFrom(&W);
        B.rect = Vertical ? QRect(0, Half * W.height() / 2, W.width(), W.height() / 2)
                          : QRect(Half * W.width() / 2, 0, W.width() / 2, W.height());
        W.style()->drawControl(QStyle::CE_PushButtonBevel, &B, &P, &W);
        QStyleOption A;
        A.initFrom(&W);
        A.rect = B.rect.adjusted(3, 2, -3, -2);
        const auto Arrow = Vertical
                               ? (Half == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown)
                               : (Half == 0 ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight);
        W.style()->drawPrimitive(Arrow, &A, &P, &W);
    }
}

// ---- pictures ----

QImage PictureImage(const TPicture& Picture)
{
    const std::string_view Bytes = Picture.GraphicBytes();
    QImage Image;
    if (Bytes.empty()) return Image;
    auto Load = [&](std::string_view B)
    { return Image.loadFromData(reinterpret_cast<const uchar*>(B.data()), static_cast<int>(B.size())); };
    // Bitmaps and JPEG images start with their size; other formats are the file itself.
    if (!Load(Bytes) && Bytes.size() > 4) Load(Bytes.substr(4));
    return Image;
}

void PaintDesignBounds(QPainter& P, QWidget& W, const TControl& C)
{
    if (!(C.ComponentState() & csDesigning)) return;
    P.setPen(QPen(Qt::black, 1, Qt::DashLine));
    P.setBrush(Qt::NoBrush);
    // drawRect's outline reaches one pixel past the given size, so without the reduction the right
    // and bottom edges would fall outside the widget.
    P.drawRect(W.rect().adjusted(0, 0, -1, -1));
}

void PaintImage(QPainter& P, QWidget& W, TImage& I)
{
    const QImage Image = PictureImage(I.Picture());
    // A missing or undecodable picture gives a dashed outline in the designer and nothing at run
    // time.
    if (Image.isNull()) return PaintDesignBounds(P, W, I);
    QRect Target(QPoint(0, 0), Image.size());
    if (I.Stretch())
    {
        QSize S = W.size();
        // Proportional counts just together with Stretch, and enlarges small pictures as well. A
        // 200x100 picture in a 100x100 control becomes 100x50, and Center then moves its top to
        // 25.
        if (I.Proportional()) S = Image.size().scaled(W.size(), Qt::KeepAspectRatio);
        Target.setSize(S);
    }
    if (I.Center()) Target.moveCenter(W.rect().center());
    P.setRenderHint(QPainter::SmoothPixmapTransform);
    P.drawImage(Target, Image);
}

void PaintShape(QPainter& P, QWidget& W, TShape& S)
{
    P.setRenderHint(QPainter::Antialiasing);
    const TPen& Pen = S.Pen();
    QPen QP(Rgb(Pen.Color, Qt::black), Pen.Width);
    if (Pen.Style == TPenStyle::psClear) QP = Qt::NoPen;
    if (Pen.Style == TPenStyle::psDash) QP.setStyle(Qt::DashLine);
    if (Pen.Style == TPenStyle::psDot) QP.setStyle(Qt::DotLine);
    P.setPen(QP);
    P.setBrush(S.Brush().Style == TBrushStyle::bsClear ? QBrush(Qt::NoBrush)
                                                       : QBrush(Rgb(S.Brush().Color, Qt::white)));
    // The outline is centred on the rectangle's edge, so the rectangle shrinks by half the pen to
    // keep the stroke inside. With a pen of 4 and a width of 50, the edges lie at 2 and 47 and the
    // stroke stays within the widget.
    const int Half = Pen.Width / 2;
    QRect R = W.rect().adjusted(Half, Half, -Half - 1, -Half - 1);
    const TShapeType T = S.Shape();
    if (T == TShapeType::stSquare || T == TShapeType::stRoundSquare || T == TShapeType::stCircle)
    {
        // The equal-sided shapes use the shorter side and are centred along the longer one; after
        // this they are drawn just like their free-sided counterparts.
        const int Side = std::min(R.width(), R.height());
        R = QRect(R.left() + (R.width() - Side) / 2, R.top() + (R.height() - Side) / 2, Side, Side);
    }
    switch (T)
    {
    case TShapeType::stRectangle:
    case TShapeType::stSquare:
        P.drawRect(R);
        break;
    case TShapeType::stRoundRect:
    case TShapeType::stRoundSquare:
        P.drawRoundedRect(R, std::min(R.width(), R.height()) / 4.0, std::min(R.width(), R.height()) / 4.0);
        break;
    case TShapeType::stEllipse:
    case TShapeType::stCircle:
        P.drawEllipse(R);
        break;
    }
}

void PaintBevel(QPainter& P, QWidget& W, TBevel& B)
{
    const bool Lowered = B.Style() == TBevelStyle::bsLowered;
    const QColor Dark = W.palette().color(QPalette::Mid);
    const QColor Light = W.palette().color(QPalette::Light);
    // First colours the top and left edges and Second the bottom and right ones; swapping dark and
    // light is all that separates a lowered bevel from a raised one.
    const QColor First = Lowered ? Dark : Light;
    const QColor Second = Lowered ? Light : Dark;
    const int R = W.width() - 1;
    const int Bt = W.height() - 1;
    auto Line = [&](int X1, int Y1, int X2, int Y2, const QColor& C)
    {
        P.setPen(C);
        P.drawLine(X1, Y1, X2, Y2);
    };
    switch (B.Shape())
    {
    case TBevelShape::bsBox:
        // The Second lines come last and so own the corners they share with the First lines.
        Line(0, 0, R, 0, First), Line(0, 0, 0, Bt, First), Line(0, Bt, R, Bt, Second),
            Line(R, 0, R, Bt, Second);
        break;
    case TBevelShape::bsFrame:
        // Two outlines one pixel apart make a groove when lowered and a ridge when raised; the
        // single-edge shapes below do the same with two adjacent lines.
        P.setPen(First), P.drawRect(0, 0, R - 1, Bt - 1), P.setPen(Second), P.drawRect(1, 1, R - 1, Bt - 1);
        break;
    case TBevelShape::bsTopLine:
        Line(0, 0, R, 0, First), Line(0, 1, R, 1, Second);
        break;
    case TBevelShape::bsBottomLine:
        Line(0, Bt - 1, R, Bt - 1, First), Line(0, Bt, R, Bt, Second);
        break;
    case TBevelShape::bsLeftLine:
        Line(0, 0, 0, Bt, First), Line(1, 0, 1, Bt, Second);
        break;
    case TBevelShape::bsRightLine:
        Line(R - 1, 0, R - 1, Bt, First), Line(R, 0, R, Bt, Second);
        break;
    case TBevelShape::bsSpacer:
        break;
    }
}

// Draws a raised tile in R with the picture, or letters from the class name, and puts the
// component's name below it. The label lies outside R, so the caller must leave room under and
// beside the tile.
void PaintComponentIcon(QPainter& P, const QRect& R, const QImage& Picture, const QString& ClassName,
                        const QString& Name)
{
    P.save();
    P.fillRect(R, QColor(0xF0, 0xF0, 0xF0));
    P.setPen(QColor(0xFF, 0xFF, 0xFF));
    P.drawLine(R.topLeft(), R.topRight());
    P.drawLine(R.topLeft(), R.bottomLeft());
    P.setPen(QColor(0x80, 0x80, 0x80));
    P.drawLine(R.bottomLeft(), R.bottomRight());
    P.drawLine(R.topRight(), R.bottomRight());
    if (!Picture.isNull())
        P.drawImage(R.center() - QPoint(Picture.width() / 2, Picture.height() / 2) + QPoint(1, 1), Picture);
    else
    {
        // Up to three capitals after the leading T stand for the class: "TOpenDialog" gives "OD".
        // A name without capitals gives its first two characters.
        QString Short = ClassName.startsWith(QLatin1Char('T')) ? ClassName.mid(1) : ClassName;
        QString Letters;
        for (const QChar C : Short)
            if (C.isUpper() && Letters.size() < 3) Letters += C;
        if (Letters.isEmpty()) Letters = Short.left(2);
        QFont F = P.font();
        F.setPixelSize(std::max(7, R.height() / 3));
        F.setBold(true);
        P.setFont(F);
        P.setPen(QColor(0x30, 0x50, 0x90));
        P.drawText(R, Qt::AlignCenter, Letters);
    }
    QFont F = P.font();
    // The letters may have left the painter's font bold, so the label turns that off.
    F.setBold(false);
    F.setPixelSize(10);
    P.setFont(F);
    P.setPen(Qt::black);
    const int Room = R.width() + 6;
    // The label may be 6 pixels wider than the tile, and a longer name is cut with an ellipsis.
    const QRect Label(R.center().x() - Room / 2, R.bottom() + 2, Room, P.fontMetrics().height());
    P.drawText(Label, Qt::AlignHCenter | Qt::AlignTop,
               P.fontMetrics().elidedText(Name, Qt::ElideRight, Room));
    P.restore();
}

} // namespace rtl::qt
