// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/maker.h"
#include "assets/pictures.h"
#include "drill/ids.h"
#include "drill/state.h"
#include "font/faces.h"
#include "support/fast_wait.h"
#include "support/main_window.h"
#include "support/shell_recorder.h"
#include "support/test_main.h"
#include "support/widgets.h"
#include "toolkit/form.h"
#include "toolkit/toolkit.h"
#include "toolkit_testing/qt_widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace {

using Action = std::function<void()>;

// What `count` openings of the maker's page record: nothing in a build without it.
std::vector<std::string> MakerPageOpened(int count = 1) {
  // Builds `count` copies of kMakerAddress when kOpensMakerPage is set, or an empty list
  // otherwise, for comparing with OpenedAddresses(); for example, MakerPageOpened(0) is empty in
  // every build and MakerPageOpened() holds one address only when the build opens the page.
  return std::vector<std::string>(kOpensMakerPage ? static_cast<std::size_t>(count) : 0,
                                  std::string(kMakerAddress));
}

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Reads the program's own kCaption property through the control's ref rather than the widget's
// text, so a test compares what the program believes against what ShownText() finds on screen.
QString Caption(MainControl control) {
  return Q(GetText(Ref(control), Property::kCaption));
}

QWidget* Widget(MainControl control) {
  return Widget(Ref(control));
}

// Keys and clicks as the user gives them.
void KeyInto(ControlRef ref, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  // Gives the widget focus before the key goes in, so the test starts from that widget and the
  // later checks of where focus ends up have a known starting point.
  QWidget* widget = Widget(ref);
  widget->setFocus();
  QTest::keyClick(widget, key, modifiers);
}
void ClickOn(ControlRef ref) {
  // QTest clicks at the centre of the widget when no position is given.
  QTest::mouseClick(Widget(ref), Qt::LeftButton);
}
// A key held down: the system repeats its press until it is let go.
void HoldKeyOn(ControlRef ref, Qt::Key key) {
  QWidget* widget = Widget(ref);
  widget->setFocus();
  // Sends one first press followed by three presses flagged as auto-repeat, then a single release;
  // a handler that ignores repeats therefore acts once, which is what "return held on the judge
  // button judges once" expects.
  for (const bool repeated : {false, true, true, true}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeated);
    QApplication::sendEvent(widget, &press);
  }
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

// Copies made while a question is built carry the form name with a '#' suffix.
bool IsFormControl(const QObject* object) {
  // Only named widgets count as form controls; children that are not widgets, unnamed helpers and
  // the '#' copies are all left out of the stacking lists.
  return object->isWidgetType() && !object->objectName().isEmpty() &&
         !object->objectName().contains(QLatin1Char('#'));
}

QColor FaceColour() {
  // The "face" colour is the Button colour of the Active group in the application palette,
  // whatever style or platform the test runs on.
  return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

// "face", "system" or a colour name.
enum class Paint { kRgb, kFace, kSystem };
Paint PaintOf(const QString& colour) {
  // Any other string, an empty one included, is treated as a colour name for QColor to parse.
  if (colour == QLatin1String("face")) return Paint::kFace;
  if (colour == QLatin1String("system")) return Paint::kSystem;
  return Paint::kRgb;
}

// Scans every pixel and returns at the first match, so a one-pixel stroke is enough; an empty
// image gives false.
bool HasPixel(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Alpha is masked off on both sides so that a colour given as opaque still matches a pixel
      // grabbed with any alpha.
      if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) return true;
    }
  }
  return false;
}

// What the user sees as the widget's text.
QString ShownText(QWidget* widget) {
  // Each widget class keeps its visible text in a different place; anything that is not a button,
  // group box, combo box or line edit falls back to CaptionOf(), and a widget with no caption
  // gives an empty string.
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  if (const auto caption = CaptionOf(*widget)) return *caption;
  return {};
}

// Room for a caption inside its control, as the style lays the control out.
int TextRoom(QWidget* widget) {
  QStyle* style = widget->style();
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    // The contents rectangle is the button minus its bevel and margins, as the style computes it
    // for this button's size and state.
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
  }
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // The selected item is drawn one pixel in from the field's left edge.
    return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
               .width() -
           1;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    // The frame width is filled in so the style subtracts the frame from the contents rectangle,
    // as it does when it paints the edit.
    option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    constexpr int kEditMargin = 2;  // the line edit's own inner margin on each side
    // For example, a contents rectangle 68 px wide leaves 64 px for text after the two 2 px
    // margins.
    return style->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
           2 * kEditMargin;
  }
  // Labels, group boxes and anything else get the widget's whole width as room.
  return widget->width();
}

// Everything a stray handler could change, to see that nothing did.
QStringList Snapshot() {
  QStringList lines;
  // findChildren() searches recursively, so the controls inside the group box are recorded too,
  // and unnamed internal widgets are skipped.
  for (QWidget* widget : Widget(kMainWindow)->findChildren<QWidget*>()) {
    if (widget->objectName().isEmpty()) continue;
    const QRect r = widget->geometry();
    lines << QStringLiteral("%1 %2,%3 %4x%5 visible=%6 enabled=%7 text=%8 picture=%9")
                 .arg(widget->objectName())
                 .arg(r.x())
                 .arg(r.y())
                 .arg(r.width())
                 .arg(r.height())
                 .arg(widget->isVisible())
                 .arg(widget->isEnabled())
                 .arg(ShownText(widget))
                 .arg(PictureOf(*widget).cacheKey());
  }
  lines << Caption(MainControl::kWindow);
  // Besides the widgets, the question and counters held in drillState are recorded, so a handler
  // that only changed state is caught too.
  lines << QStringLiteral("question %1 %2+%3 range %4 fruit %5 solved %6")
               .arg(drillState.questionMode)
               .arg(drillState.firstCount)
               .arg(drillState.secondCount)
               .arg(drillState.rangeMax)
               .arg(drillState.fruitKind)
               .arg(drillState.solvedCount);
  QWidget* focus = QApplication::focusWidget();
  // An empty name is recorded when nothing has focus, so losing focus also shows as a change.
  lines << QStringLiteral("focus %1").arg(focus != nullptr ? focus->objectName() : QString());
  return lines;
}

// kBraceQuestionOnly marks a control that is visible only while drillState.questionMode is
// non-zero, as controlsAfterStartUp() works out.
enum class Visibility { kShown, kHidden, kBraceQuestionOnly };

}  // namespace

// These declarations let QTest data columns hold Visibility and Action values.
Q_DECLARE_METATYPE(Visibility)
Q_DECLARE_METATYPE(Action)

class TestMainWindow : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void controlsAfterStartUp_data();
  void controlsAfterStartUp();
  void stackingFollowsTheDesign();
  void tabFollowsTheScreen();
  void windowAfterStartUp();
  void rangeComboItems();
  void captionsFitTheirControls_data();
  void captionsFitTheirControls();
  void eventsReachTheirHandlers_data();
  void eventsReachTheirHandlers();
  void bannerPressOpensTheMakerPageOnly_data();
  void bannerPressOpensTheMakerPageOnly();
  void aboutButtonReturnsFocusToTheAnswerBox_data();
  void aboutButtonReturnsFocusToTheAnswerBox();
  void closingOpensTheMakerPageAndEndsTheLoop_data();
  void closingOpensTheMakerPageAndEndsTheLoop();
  void escapeWithAModifierKeepsTheWindow();

 private:
  // A guarded pointer that becomes null once the main window is deleted;
  // closingOpensTheMakerPageAndEndsTheLoop() relies on that to see the window destroyed.
  QPointer<QWidget> window_;
};

// No test here looks at the screen during a judgement's one-second mark.
void TestMainWindow::initTestCase() {
  SetUpLikeTheProgram();
  InstallFastWait();
}

void TestMainWindow::init() {
  // Each test function, and each data row, starts with a freshly loaded main window and ends with
  // it closed in cleanup().
  QVERIFY(LoadMainWindow());
  window_ = Widget(kMainWindow);
}

void TestMainWindow::cleanup() {
  QVERIFY(CloseMainWindow());
}

// Tab from the answer box reads the window as the eye does: row by row, left to
// right, and comes back round to the box.
void TestMainWindow::tabFollowsTheScreen() {
  using C = MainControl;
  // The order runs row by row as seen on screen and ends at 编辑框_数和, so the sixth Tab must land
  // back on it.
  const std::vector<ControlRef> expected = {Ref(C::按钮_判断), Ref(C::组合框_20以内范围),
                                            Ref(C::按钮2),     Ref(C::按钮_归零),
                                            Ref(C::按钮1),     Ref(C::编辑框_数和)};
  QWidget* box = Widget(kAnswerBox);
  // QTRY_VERIFY keeps polling, because focus may arrive only after the window has been activated.
  QTRY_VERIFY(box->hasFocus());
  for (const ControlRef next : expected) {
    // Tab goes to whichever widget holds focus now, so each step depends on where the previous
    // step left focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Widget(next));
  }
}

void TestMainWindow::controlsAfterStartUp_data() {
  QTest::addColumn<int>("id");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("place");  // -1: set by the question on screen
  QTest::addColumn<Visibility>("visibility");
  QTest::addColumn<QString>("text");  // null: set by the question on screen
  QTest::addColumn<int>("pixelSize");
  QTest::addColumn<int>("weight");
  QTest::addColumn<bool>("italic");
  QTest::addColumn<QString>("textColour");  // "face", "system", a colour name or empty
  QTest::addColumn<QString>("background");
  QTest::addColumn<QByteArray>("picture");  // for picture boxes; empty: none

  using C = MainControl;
  using V = Visibility;
  const QString win = QStringLiteral("main");
  const QString grp = QStringLiteral("分组框_20以内分开关");
  // A null text pointer becomes a null QString, which the test takes to mean that the text is set
  // by the question and is not checked; "" stays an empty string and is checked.
  auto row = [](C id, const char* name, const QString& parent, QRect place, V visibility,
                const char* text, Font font, const char* textColour, const char* background,
                std::string_view picture = {}) {
    // The row tag is the control's object name, which controlsAfterStartUp() compares with the
    // widget's actual name.
    QTest::newRow(name) << static_cast<int>(id) << parent << place << visibility
                        << (text != nullptr ? QString::fromUtf8(text) : QString())
                        << font.pixelHeight << font.weight << font.italic
                        << QString::fromLatin1(textColour) << QString::fromLatin1(background)
                        << QByteArray(picture.data(), static_cast<qsizetype>(picture.size()));
  };
  // A pixel height of 0 turns off the font checks, which is what the picture boxes need.
  const Font none{0, 0, false};
  const Font px19{19, 400, false};
  const Font px37{37, 400, false};
  const Font px56{56, 400, false};

  row(C::标签7, "标签7", win, QRect(0, 456, 608, 32), V::kShown, "优惠多多,淘宝券可领多多",
      {29, 700, true}, "#000000", "#80e000");
  // A width of -1 leaves that coordinate unchecked, because the question sets it.
  row(C::标签_遮住数1图片, "标签_遮住数1图片", win, QRect(8, 8, -1, 64), V::kBraceQuestionOnly,
      " ？", px37, "#000000", "#80e000");
  row(C::标签_总数, "标签_总数", win, QRect(-1, 111, 64, 40), V::kBraceQuestionOnly, nullptr, px37,
      "#000000", "#ffffff");
  row(C::图片框_大括号, "图片框_大括号", win, QRect(8, 72, -1, 32), V::kBraceQuestionOnly, "", none,
      "", "face", BracePicture());
  row(C::按钮_判断, "按钮_判断", win, QRect(368, 173, 80, 64), V::kShown, "判断", {35, 400},
      "system", "system");
  row(C::图片框_正误, "图片框_正误", win, QRect(456, 157, 72, 79), V::kShown, "", none, "", "face");
  row(C::标签4, "标签4", win, QRect(96, 185, 112, 56), V::kShown, "得数", px56, "#000000", "face");
  // The stored "20" is emptied before the window shows.
  row(C::编辑框_数和, "编辑框_数和", win, QRect(264, 177, 72, 63), V::kShown, "", px56, "#000000",
      "#ffffff");
  row(C::标签3, "标签3", win, QRect(216, 193, 40, 40), V::kShown, "=", px56, "#000000", "face");
  row(C::图片框_数1图2, "图片框_数1图2", win, QRect(-1, 8, 28, 64), V::kHidden, "", none, "",
      "face", TemplatePicture());
  row(C::图片框_数1图1, "图片框_数1图1", win, QRect(8, 8, 28, 64), V::kHidden, "", none, "", "face",
      TemplatePicture());
  row(C::图片框2, "图片框2", win, QRect(-12, 352, 620, 104), V::kShown, "", none, "", "face",
      BannerPicture());
  row(C::分组框_20以内分开关, "分组框_20以内分开关", win, QRect(8, 262, 592, 88), V::kShown,
      "一年级上册拆分20以内", px19, "#000000", "face");
  row(C::标签_遮住数1图片1, "标签_遮住数1图片1", win, QRect(-8, 0, 616, 155), V::kShown, "", px37,
      "", "#ffffff");
  row(C::标签_错题数, "标签_错题数", grp, QRect(537, 24, 53, 24), V::kShown, "0", px19, "#000000",
      "face");
  row(C::标签5, "标签5", grp, QRect(476, 24, 70, 24), V::kShown, "错次数：", px19, "#000000",
      "face");
  row(C::按钮2, "按钮2", grp, QRect(172, 51, 90, 30), V::kShown, "换种水果", px19, "system",
      "system");
  row(C::按钮1, "按钮1", grp, QRect(360, 51, 81, 29), V::kShown, "关于", px19, "system", "system");
  row(C::标签1, "标签1", grp, QRect(353, 24, 74, 24), V::kShown, "总题数：", px19, "#000000",
      "face");
  row(C::标签_出题数量, "标签_出题数量", grp, QRect(417, 24, 53, 24), V::kShown, "0", px19,
      "#000000", "face");
  row(C::按钮_归零, "按钮_归零", grp, QRect(270, 51, 81, 29), V::kShown, "归零", px19, "system",
      "system");
  row(C::标签6, "标签6", grp, QRect(143, 24, 199, 24), V::kShown, "提示：按回车或点判断", px19,
      "#000000", "face");
  row(C::标签2, "标签2", grp, QRect(6, 24, 40, 24), V::kShown, "范围", px19, "#000000", "face");
  row(C::组合框_20以内范围, "组合框_20以内范围", grp, QRect(45, 24, 90, 20), V::kShown, "1～5分",
      px19, "#000000", "#ffffff");
}

void TestMainWindow::controlsAfterStartUp() {
  QFETCH(int, id);
  QFETCH(QString, parent);
  QFETCH(QRect, place);
  QFETCH(Visibility, visibility);
  QFETCH(QString, text);
  QFETCH(int, pixelSize);
  QFETCH(int, weight);
  QFETCH(bool, italic);
  QFETCH(QString, textColour);
  QFETCH(QString, background);
  QFETCH(QByteArray, picture);

  const auto control = static_cast<MainControl>(id);
  const ControlRef ref = Ref(control);
  QWidget* widget = Widget(ref);
  // The data tag must equal the object name, so a row cannot describe one control under another
  // control's name.
  QCOMPARE(widget->objectName(), QString::fromUtf8(QTest::currentDataTag()));
  // The parent is either the window, named "main", or the group box, which separates top-level
  // controls from those inside the group.
  QCOMPARE(widget->parentWidget()->objectName(), parent);

  // QRect keeps a width or height of -1 exactly as given, so the -1 markers come back out of
  // place.width() and place.height() unchanged.
  const int designed[] = {place.x(), place.y(), place.width(), place.height()};
  const int actual[] = {widget->x(), widget->y(), widget->width(), widget->height()};
  const Property numbers[] = {Property::kLeft, Property::kTop, Property::kWidth, Property::kHeight};
  // Each coordinate is checked both as the program's property and as the real Qt geometry, and any
  // -1 is skipped; for 标签_总数 only the top 111, the width 64 and the height 40 are compared.
  for (int i = 0; i < 4; ++i) {
    if (designed[i] == -1) continue;
    QCOMPARE(GetNumber(ref, numbers[i]), designed[i]);
    QCOMPARE(actual[i], designed[i]);
  }

  // A brace-only control is expected to be visible exactly when questionMode is non-zero; plain
  // kShown controls are always expected to be visible.
  const bool shown = visibility == Visibility::kShown ||
                     (visibility == Visibility::kBraceQuestionOnly && drillState.questionMode != 0);
  QCOMPARE(GetNumber(ref, Property::kVisible), shown ? 1.0 : 0.0);
  QCOMPARE(widget->isVisible(), shown);
  // Every listed control starts enabled and with an empty tag.
  QCOMPARE(GetNumber(ref, Property::kDisabled), 0.0);
  QVERIFY(widget->isEnabled());
  QCOMPARE(GetText(ref, Property::kTag), std::string());

  // A null expected text skips the check, while an empty one still requires the widget to show
  // nothing.
  if (!text.isNull()) {
    QCOMPARE(ShownText(widget), text);
    // The caption property is compared only for widgets that carry a caption and for line edits;
    // for buttons, combo boxes and group boxes only the text on screen is checked.
    if (CaptionOf(*widget) || qobject_cast<QLineEdit*>(widget) != nullptr) {
      QCOMPARE(Caption(control), text);
    }
  }

  if (pixelSize != 0) {
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().weight(), weight);
    QCOMPARE(widget->font().italic(), italic);
    // The program's own face rather than whatever the machine has.
    QCOMPARE(QFontInfo(widget->font()).family(), QString::fromUtf8(kProgramFontFamily));
  }

  // The widget is rendered offscreen into an image, so its pixels can be read whatever covers it
  // in the window.
  const QImage image = widget->grab().toImage();
  const auto kind = KindOf(*widget);
  if (kind == ControlKind::kPictureBox || kind == ControlKind::kLabel ||
      kind == ControlKind::kTransparentLabel) {
    // Labels and picture boxes paint themselves: look at the pixels.
    const QColor corner = image.pixelColor(0, 0);
    if (kind == ControlKind::kPictureBox) {
      // A picture box has a picture exactly when the row gives picture bytes, and that picture
      // must equal those bytes decoded.
      QCOMPARE(PictureOf(*widget).isNull(), picture.isEmpty());
      if (!picture.isEmpty()) QCOMPARE(PictureOf(*widget), QImage::fromData(picture));
    }
    // The corner pixel is checked only when there is no picture, since a picture would cover it;
    // for 标签7 it must be #80e000.
    if (picture.isEmpty()) {
      QCOMPARE(corner, PaintOf(background) == Paint::kFace ? FaceColour() : QColor(background));
    }
    // The text colour must appear somewhere only when both a colour and a non-empty text are
    // given; the null text of 标签_总数 counts as empty and skips this.
    if (!textColour.isEmpty() && !text.isEmpty()) {
      QVERIFY2(HasPixel(image, QColor(textColour).rgb()), "no pixel of the text colour");
    }
    return;
  }

  // Controls that Qt paints take their colours from palette roles: buttons and combo boxes use the
  // Button roles, line edits use Text and Base, and everything else keeps WindowText and Window.
  QPalette::ColorRole textRole = QPalette::WindowText;
  QPalette::ColorRole backgroundRole = QPalette::Window;
  if (qobject_cast<QPushButton*>(widget) != nullptr || qobject_cast<QComboBox*>(widget)) {
    textRole = QPalette::ButtonText;
    backgroundRole = QPalette::Button;
  } else if (qobject_cast<QLineEdit*>(widget) != nullptr) {
    textRole = QPalette::Text;
    backgroundRole = QPalette::Base;
  }
  // QApplication::palette(widget) is the standard palette for the widget's class, so "system"
  // means the program left that role as it was.
  const QPalette standard = QApplication::palette(widget);
  auto expected = [&](const QString& colour, QPalette::ColorRole role) {
    switch (PaintOf(colour)) {
      case Paint::kFace:
        return FaceColour();
      case Paint::kSystem:
        return standard.color(role);
      case Paint::kRgb:
        break;
    }
    return QColor(colour);
  };
  QCOMPARE(widget->palette().color(textRole), expected(textColour, textRole));
  QCOMPARE(widget->palette().color(backgroundRole), expected(background, backgroundRole));
  // A group box fills its background only with autoFillBackground on, so without it the face
  // colour checked above would never be painted.
  if (qobject_cast<QGroupBox*>(widget) != nullptr) QVERIFY(widget->autoFillBackground());
}

void TestMainWindow::stackingFollowsTheDesign() {
  // Bottom to top, as the children of each parent are stacked.
  auto stacking = [](const QWidget* parent) {
    QStringList names;
    for (const QObject* child : parent->children()) {
      if (IsFormControl(child)) names << child->objectName();
    }
    return names;
  };
  QCOMPARE(stacking(window_), (QStringList{
                                  "标签_遮住数1图片1",
                                  "分组框_20以内分开关",
                                  "图片框2",
                                  "图片框_数1图1",
                                  "图片框_数1图2",
                                  "标签3",
                                  "编辑框_数和",
                                  "标签4",
                                  "图片框_正误",
                                  "按钮_判断",
                                  "图片框_大括号",
                                  "标签_总数",
                                  "标签_遮住数1图片",
                                  "标签7",
                              }));
  QCOMPARE(stacking(Widget(MainControl::分组框_20以内分开关)), (QStringList{
                                                                   "组合框_20以内范围",
                                                                   "标签2",
                                                                   "标签6",
                                                                   "按钮_归零",
                                                                   "标签_出题数量",
                                                                   "标签1",
                                                                   "按钮1",
                                                                   "按钮2",
                                                                   "标签5",
                                                                   "标签_错题数",
                                                               }));

  // The first question's fruit lies on the white board, under the cover, brace and total.
  const QObjectList children = window_->children();
  // The index in the window's children is the stacking level; a control that is not a direct child
  // gives -1.
  auto level = [&](MainControl control) { return children.indexOf(Widget(control)); };
  int copies = 0;
  // Every '#' copy must be a copy of 图片框_数1图…, stacked above 标签_遮住数1图片1 and below the brace, the
  // total and the cover.
  for (int i = 0; i < children.size(); ++i) {
    if (!children[i]->objectName().contains(QLatin1Char('#'))) continue;
    ++copies;
    QVERIFY2(children[i]->objectName().startsWith(QStringLiteral("图片框_数1图")),
             qPrintable(children[i]->objectName()));
    QVERIFY(i > level(MainControl::标签_遮住数1图片1));
    QVERIFY(i < level(MainControl::图片框_大括号));
    QVERIFY(i < level(MainControl::标签_总数));
    QVERIFY(i < level(MainControl::标签_遮住数1图片));
  }
  // One copy is placed for each fruit, so the number of copies equals the two group counts added
  // together.
  QCOMPARE(copies, drillState.firstCount + drillState.secondCount);
}

void TestMainWindow::windowAfterStartUp() {
  QCOMPARE(GetText(Ref(MainControl::kWindow), Property::kCaption), std::string("TavrinV2.0"));
  QCOMPARE(window_->windowTitle(), QStringLiteral("TavrinV2.0"));

  // Equal minimum and maximum sizes fix the window at 604×488, so it cannot be resized.
  QCOMPARE(window_->size(), QSize(604, 488));
  QCOMPARE(window_->minimumSize(), QSize(604, 488));
  QCOMPARE(window_->maximumSize(), QSize(604, 488));
  const Qt::WindowFlags flags = window_->windowFlags();
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowStaysOnTopHint));
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
  QVERIFY(!window_->windowIcon().isNull());

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = window_->frameGeometry();
  // The frame must be centred on the primary screen using integer division; for example, a
  // 1920×1080 screen and a 610×520 frame give a top-left of (655, 280).
  QCOMPARE(frame.topLeft(), QPoint(screen.left() + (screen.width() - frame.width()) / 2,
                                   screen.top() + (screen.height() - frame.height()) / 2));

  // An empty stretch of the window between the mark box and the group box.
  QCOMPARE(window_->grab().toImage().pixelColor(570, 200), FaceColour());

  QCOMPARE(GetText(Ref(MainControl::编辑框_数和), Property::kCaption), std::string());
  QCOMPARE(QApplication::focusWidget(), Widget(kAnswerBox));
  // A range of 5 matches the combo's first item, "1～5分", and both groups must hold at least one
  // fruit with no more than 5 in all.
  QCOMPARE(drillState.rangeMax, 5);
  QVERIFY(drillState.firstCount >= 1 && drillState.secondCount >= 1);
  QVERIFY(drillState.firstCount + drillState.secondCount <= 5);
}

void TestMainWindow::rangeComboItems() {
  auto* combo = Widget<QComboBox>(kRangeCombo);
  QVERIFY(combo != nullptr);
  QVERIFY(!combo->isEditable());
  // There are 16 items: index 0 to 15 gives limits 5 to 20, so the last item is "1～20分" with the
  // value 20.
  QCOMPARE(combo->count(), 16);
  QCOMPARE(GetNumber(Ref(MainControl::组合框_20以内范围), Property::kSelection), 0.0);
  for (int index = 0; index < 16; ++index) {
    const int limit = index + 5;
    QCOMPARE(combo->itemText(index), QStringLiteral("1～%1分").arg(limit));
    QCOMPARE(ComboItemValue(Ref(MainControl::组合框_20以内范围), index), limit);
  }
}

void TestMainWindow::captionsFitTheirControls_data() {
  QTest::addColumn<int>("control");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("room");      // 0: what the control itself leaves for text
  QTest::addColumn<bool>("inkOnly");  // the last glyph's empty side may be cut off

  using C = MainControl;
  // Room defaults to 0, meaning it is measured from the control, and inkOnly defaults to false.
  auto row = [](const char* tag, C control, const char* text, int room = 0, bool inkOnly = false) {
    QTest::newRow(tag) << static_cast<int>(control) << QString::fromUtf8(text) << room << inkOnly;
  };
  row("advertising strip", C::标签7, "优惠多多,淘宝券可领多多");
  row("answer label", C::标签4, "得数");
  row("equals sign", C::标签3, "=");
  row("range label", C::标签2, "范围");
  row("hint", C::标签6, "提示：按回车或点判断");
  // The counters cover the ends of these two labels; the words stay clear of them.
  row("error count label up to its counter", C::标签5, "错次数", 537 - 476);
  row("solved count label", C::标签1, "总题数");
  row("total under the brace", C::标签_总数, "20");
  row("judge button", C::按钮_判断, "判断");
  row("change fruit button", C::按钮2, "换种水果");
  row("about button", C::按钮1, "关于");
  row("reset button", C::按钮_归零, "归零");
  row("group caption", C::分组框_20以内分开关, "一年级上册拆分20以内");
  // The answer box is checked with two of the strings it may have to show, "20" and "-9".
  row("answer 20", C::编辑框_数和, "20");
  row("answer -9", C::编辑框_数和, "-9");
  // The list's field is as narrow as the widest item; its text starts at the field's left.
  row("widest range item", C::组合框_20以内范围, "1～20分", 0, true);
}

void TestMainWindow::captionsFitTheirControls() {
  QFETCH(int, control);
  QFETCH(QString, text);
  QFETCH(int, room);
  QFETCH(bool, inkOnly);

  QWidget* widget = Widget(static_cast<MainControl>(control));
  // A room of 0 is replaced by what the style leaves inside the control for text.
  if (room == 0) room = TextRoom(widget);
  const QFontMetrics metrics(widget->font());
  // With inkOnly, only up to the last inked pixel column is counted; otherwise the full advance is
  // counted, including the space after the last glyph.
  const int needed =
      inkOnly ? metrics.tightBoundingRect(text).right() + 1 : metrics.horizontalAdvance(text);
  QVERIFY2(needed <= room,
           qPrintable(QStringLiteral("%1 px of text in %2 px").arg(needed).arg(room)));
}

void TestMainWindow::eventsReachTheirHandlers_data() {
  // An empty expected counter string means the caption was cleared, as the reset rows expect.
  QTest::addColumn<Action>("action");
  QTest::addColumn<QString>("solved");
  QTest::addColumn<QString>("errors");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<int>("selection");
  QTest::addColumn<int>("fruitChanges");

  auto row = [](const char* tag, Action action, const char* solved, const char* errors,
                const char* answer, int selection = 0, int fruitChanges = 0) {
    QTest::newRow(tag) << action << QString::fromUtf8(solved) << QString::fromUtf8(errors)
                       << QString::fromUtf8(answer) << selection << fruitChanges;
  };
  // An empty answer is never right: every question has at least one fruit per group.
  row(
      "enter judges the empty answer", [] { KeyInto(kAnswerBox, Qt::Key_Return); }, "0", "1", "");
  // A digit only appears in the box: neither counter moves and no judgement is made.
  row(
      "a digit is only typed", [] { KeyInto(kAnswerBox, Qt::Key_3); }, "0", "0", "3");
  row(
      "judge button judges", [] { ClickOn(kJudgeButton); }, "0", "1", "");
  // Return and keypad Enter press the button the focus is on, as Space does.
  row(
      "return on the judge button judges", [] { KeyInto(kJudgeButton, Qt::Key_Return); }, "0", "1",
      "");
  row(
      "keypad enter on the judge button judges",
      [] { KeyInto(kJudgeButton, Qt::Key_Enter, Qt::KeypadModifier); }, "0", "1", "");
  row(
      "return held on the judge button judges once",
      [] { HoldKeyOn(kJudgeButton, Qt::Key_Return); }, "0", "1", "");
  row(
      "space on the judge button judges", [] { KeyInto(kJudgeButton, Qt::Key_Space); }, "0", "1",
      "");
  // Return on the reset button clears both counters to empty captions, just as a click does.
  row(
      "return on the reset button", [] { KeyInto(kResetButton, Qt::Key_Return); }, "", "", "");
  row(
      "return on the fruit button", [] { KeyInto(kFruitButton, Qt::Key_Return); }, "0", "0", "", 0,
      1);
  row(
      "reset empties the counters", [] { ClickOn(kResetButton); }, "", "", "");
  row(
      "change of fruit", [] { ClickOn(kFruitButton); }, "0", "0", "", 0, 1);
  // Key_Down on the closed combo box moves the selection from index 0 to index 1.
  row(
      "range picked from the keyboard", [] { KeyInto(kRangeCombo, Qt::Key_Down); }, "0", "0", "",
      1);
}

void TestMainWindow::eventsReachTheirHandlers() {
  QFETCH(Action, action);
  QFETCH(QString, solved);
  QFETCH(QString, errors);
  QFETCH(QString, answer);
  QFETCH(int, selection);
  QFETCH(int, fruitChanges);

  // The action runs synchronously, so everything it sets off has happened before the checks below.
  action();

  QCOMPARE(Caption(MainControl::标签_出题数量), solved);
  QCOMPARE(Caption(MainControl::标签_错题数), errors);
  QCOMPARE(Caption(MainControl::编辑框_数和), answer);
  QCOMPARE(GetNumber(Ref(MainControl::组合框_20以内范围), Property::kSelection), selection);
  QCOMPARE(drillState.fruitChangeCount, fruitChanges);
  // Whatever the action, focus must end up in the answer box, the main window must stay loaded and
  // no address may be opened.
  QCOMPARE(QApplication::focusWidget(), Widget(kAnswerBox));
  QVERIFY(IsWindowLoaded(WindowId::kMain));
  QVERIFY(OpenedAddresses().empty());
}

void TestMainWindow::bannerPressOpensTheMakerPageOnly_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<int>("opens");

  QTest::newRow("left button") << Qt::LeftButton << 1;
  QTest::newRow("right button") << Qt::RightButton << 0;
}

void TestMainWindow::bannerPressOpensTheMakerPageOnly() {
  QFETCH(Qt::MouseButton, button);
  QFETCH(int, opens);

  // Everything is recorded before the press, so the only effect a press and release may have is
  // opening the address.
  const QStringList before = Snapshot();
  QWidget* banner = Widget(kBanner);
  QTest::mousePress(banner, button);
  // The address is checked right after the press, before the release, so opening must happen on
  // the press itself; the left button opens it once and the right button never does.
  QCOMPARE(OpenedAddresses(), MakerPageOpened(opens));
  QTest::mouseRelease(banner, button);
  QCOMPARE(Snapshot(), before);
  QCOMPARE(OpenedAddresses(), MakerPageOpened(opens));
}

void TestMainWindow::aboutButtonReturnsFocusToTheAnswerBox_data() {
  QTest::addColumn<Action>("opening");
  QTest::addColumn<bool>("mainClosedMeanwhile");

  const Action click = [] { ClickOn(kAboutButton); };
  QTest::newRow("About window closed") << click << false;
  QTest::newRow("main window closed while About is open") << click << true;
  QTest::newRow("opened by Return on the button")
      << Action([] { KeyInto(kAboutButton, Qt::Key_Return); }) << false;
  QTest::newRow("opened by keypad Enter on the button")
      << Action([] { KeyInto(kAboutButton, Qt::Key_Enter, Qt::KeypadModifier); }) << false;
}

void TestMainWindow::aboutButtonReturnsFocusToTheAnswerBox() {
  QFETCH(Action, opening);
  QFETCH(bool, mainClosedMeanwhile);

  bool aboutWasModal = false;
  // A zero-delay timer runs inside the About window's modal loop, which opening() starts; without
  // it opening() would never return, because nothing would close the About window.
  QTimer::singleShot(0, this, [&] {
    QWidget* about = LoadedWindow(WindowId::kAbout);
    aboutWasModal = about != nullptr && QApplication::activeModalWidget() == about;
    if (mainClosedMeanwhile) window_->close();
    // If the About window never loaded, no Escape is sent, and aboutWasModal stays false so the
    // test fails.
    if (about != nullptr) QTest::keyClick(about, Qt::Key_Escape);
  });
  opening();

  QVERIFY(aboutWasModal);
  QVERIFY(!IsWindowLoaded(WindowId::kAbout));
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  // Closing the main window while About is open must still unload it and open the maker page once.
  if (mainClosedMeanwhile) {
    QVERIFY(!IsWindowLoaded(WindowId::kMain));
    QCOMPARE(OpenedAddresses(), MakerPageOpened());
  } else {
    // The main window becomes active again only once the About window has gone.
    QTRY_COMPARE(QApplication::focusWidget(), Widget(kAnswerBox));
    QVERIFY(OpenedAddresses().empty());
  }
}

void TestMainWindow::closingOpensTheMakerPageAndEndsTheLoop_data() {
  QTest::addColumn<Action>("closing");

  QTest::newRow("escape in the answer box") << Action([] { KeyInto(kAnswerBox, Qt::Key_Escape); });
  QTest::newRow("escape on the judge button")
      << Action([] { KeyInto(kJudgeButton, Qt::Key_Escape); });
  // What the close button, the system menu and Alt+F4 ask of the window.
  QTest::newRow("close request") << Action([] { Widget(kMainWindow)->close(); });
}

void TestMainWindow::closingOpensTheMakerPageAndEndsTheLoop() {
  QFETCH(Action, closing);

  // The closing action is queued so that it runs inside RunMessageLoop() below rather than before
  // the loop starts.
  QTimer::singleShot(0, this, closing);
  bool stuck = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  // If the loop has not ended within 5000 ms, the watchdog marks the test as stuck and closes the
  // window itself, so the loop can return and the test fail instead of hanging.
  connect(&watchdog, &QTimer::timeout, this, [&] {
    stuck = true;
    if (window_ != nullptr) window_->close();
  });
  watchdog.start(5000);

  // RunMessageLoop() must return 0 once the window has closed.
  QCOMPARE(RunMessageLoop(), 0);
  QVERIFY(!stuck);
  QCOMPARE(OpenedAddresses(), MakerPageOpened());
  QVERIFY(!IsWindowLoaded(WindowId::kMain));
  // Flushing the deferred deletes runs any pending deleteLater(), so the guarded pointer shows
  // whether the window was really destroyed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(window_.isNull());
}

void TestMainWindow::escapeWithAModifierKeepsTheWindow() {
  // Escape with Shift, Ctrl or Alt must leave the window loaded and visible; only plain Escape
  // closes it.
  for (const Qt::KeyboardModifier modifier :
       {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
    KeyInto(kAnswerBox, Qt::Key_Escape, modifier);
    QVERIFY(IsWindowLoaded(WindowId::kMain));
    QVERIFY(window_->isVisible());
  }
  QVERIFY(OpenedAddresses().empty());
}

TAVRIN_TEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
