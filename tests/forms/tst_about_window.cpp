// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/maker.h"
#include "assets/pictures.h"
#include "drill/ids.h"
#include "font/faces.h"
#include "forms/about_window.h"
#include "forms/main_window.h"
#include "support/images.h"
#include "support/main_window.h"
#include "support/shell_recorder.h"
#include "support/test_main.h"
#include "support/widgets.h"
#include "toolkit/form.h"
#include "toolkit/toolkit.h"

#include <QAccessible>
#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <array>
#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

int otherButtonClicks = 0;

constexpr std::int32_t Id(MainControl c) {
  return static_cast<std::int32_t>(c);
}
constexpr std::int32_t Id(AboutControl c) {
  return static_cast<std::int32_t>(c);
}

// The part of the main window the About window deals with: the answer box that
// gets the focus back, the About button with its real handler, one more button
// to see whether the main window takes input, and the mark box, whose notice for
// readers the About button withdraws with the box's.
constexpr std::array<PlaceRow, 4> kMainPlaces{{
    {Id(MainControl::编辑框_数和), "编辑框_数和", ControlKind::kIntegerEdit, 0, 8, 8, 72, 40, 1,
     true, true},
    {Id(MainControl::按钮1), "按钮1", ControlKind::kButton, 0, 8, 56, 81, 29, 2, true, true},
    {Id(MainControl::按钮2), "按钮2", ControlKind::kButton, 0, 100, 56, 90, 30, 3, true, true},
    {Id(MainControl::图片框_正误), "图片框_正误", ControlKind::kPictureBox, 0, 200, 8, 72, 79, 4,
     true, false},
}};
constexpr std::array<LookRow, 3> kMainLooks{{
    {Id(MainControl::编辑框_数和),
     "",
     {19, 400},
     kBlack,
     kWhite,
     HAlign::kCenter,
     VAlign::kCenter,
     true},
    {Id(MainControl::按钮1), "关于", {19, 400}, kSystem, kSystem, HAlign::kCenter, VAlign::kCenter},
    {Id(MainControl::按钮2),
     "换种水果",
     {19, 400},
     kSystem,
     kSystem,
     HAlign::kCenter,
     VAlign::kCenter},
}};
constexpr std::array<EventRow, 2> kMainEvents{{
    {Id(MainControl::按钮1), Event::kClicked, AboutClicked},
    {Id(MainControl::按钮2), Event::kClicked, [](const EventArgs&) { ++otherButtonClicks; }},
}};
constexpr Form kMainForm{{WindowId::kMain, "main", "main", 300, 100, kFace, false},
                         kMainPlaces,
                         kMainLooks,
                         {},
                         {},
                         kMainEvents};

// The About window while it is loaded; nullptr once it is not.
QWidget* About() {
  return LoadedWindow(WindowId::kAbout);
}
QWidget* Main() {
  return Widget(kMainWindow);
}

QImage Grab(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool IsDark(QRgb pixel) {
  return qGray(pixel) < 100;
}
bool IsRed(QRgb pixel) {
  return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

int CountPixels(const QImage& image, const QColor& color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
              std::abs(pixel.blue() - color.blue()) <
          30) {
        ++count;
      }
    }
  }
  return count;
}

// Red pixels within `area` of the image.
QRect RedInk(const QImage& image, const QRect& area) {
  QRect ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (IsRed(image.pixel(x, y))) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

void PressEscape() {
  QTest::keyClick(About()->windowHandle(), Qt::Key_Escape);
}

// Clicks the main window's About button, runs `whileOpen` once the About window
// is on screen and then closes it with `close`, unless `whileOpen` did. Returns
// false, and says why, when the window never showed or was still open when the
// watchdog came.
bool WithAboutOpen(const std::function<void()>& whileOpen,
                   const std::function<void()>& close = PressEscape) {
  bool ran = false;
  bool leftOpen = false;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* about = About();
    if (ran || about == nullptr || !about->isVisible() || !QTest::qWaitForWindowExposed(about)) {
      return;
    }
    ran = true;
    poll.stop();
    whileOpen();
    if (About() != nullptr) close();
    // On Windows the processEvents() that QTest::keyClick runs takes away the
    // window loop's wake-up when the key closes the window; an event posted now
    // brings the loop round to see that it is done.
    QTimer::singleShot(0, qApp, [] {});
  });
  // A test that fails to close the window must not hang the run, nor pass.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&leftOpen] {
    if (QWidget* about = About()) {
      leftOpen = true;
      about->close();
    }
  });
  poll.start();
  watchdog.start(10000);
  QTest::mouseClick(Widget(kAboutButton), Qt::LeftButton);
  if (!ran) qWarning("the About window never showed");
  if (leftOpen) qWarning("the About window was still open after 10 s; the watchdog closed it");
  return ran && !leftOpen;
}

QPoint CentreIn(QWidget* control) {
  return control->geometry().center();
}

}  // namespace

Q_DECLARE_METATYPE(ControlRef)

class TestAboutWindow : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetUpLikeTheProgram();
    LoadWindow(kMainForm);
    QVERIFY(QTest::qWaitForWindowActive(Main()));
  }

  void cleanupTestCase() {
    if (QWidget* main = LoadedWindow(WindowId::kMain)) main->close();
  }

  void init() {
    ClearOpenedAddresses();
    otherButtonClicks = 0;
    // The window system hands the activation back to the main window a little
    // after the About window has gone.
    QTRY_COMPARE(QApplication::activeWindow(), Main());
  }

  // Readers hear the description with the address in its gap, and neither the
  // slogan nor the address on its own.
  void readersHearTheWholeText() {
    QVERIFY(WithAboutOpen([] {
      const auto accessible = [](ControlRef ref) {
        return QAccessible::queryAccessibleInterface(Widget(ref));
      };
      QCOMPARE(accessible(kAboutDescription)->text(QAccessible::Name),
               QStringLiteral("本程序完全免费，自动出题进行20以内的口算练习，学生看题，“得数”填入"
                              "输入框中后直接按回车键或是点击判断按钮，正确的进入下一题，能对出题"
                              "范围进行修改。欢迎到我的网站 %1 走一走。")
                   .arg(QString::fromUtf8(kMakerAddress.data(),
                                          static_cast<qsizetype>(kMakerAddress.size()))));
      QVERIFY(accessible(kAboutAddress)->state().invisible);
      QVERIFY(accessible(kAboutSlogan)->state().invisible);
      QVERIFY(!accessible(kAboutDescription)->state().invisible);
      QCOMPARE(accessible(kAboutWindow)->role(), QAccessible::Dialog);
    }));
  }

  void theWindow() {
    QVERIFY(WithAboutOpen([] {
      QWidget* about = About();
      QCOMPARE(about->windowTitle(), QStringLiteral("关于"));
      QCOMPARE(about->size(), QSize(438, 236));
      QCOMPARE(about->minimumSize(), about->maximumSize());
      const Qt::WindowFlags flags = about->windowFlags();
      QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
      QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
      QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
      QVERIFY(!flags.testFlag(Qt::WindowStaysOnTopHint));
      // Its own top-level window, so it has its own taskbar entry.
      QVERIFY(about->isWindow());
      QCOMPARE(about->parentWidget(), nullptr);
      QCOMPARE(about->windowType(), Qt::Window);
      QVERIFY(!about->windowIcon().isNull());
      const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
      QVERIFY2((about->frameGeometry().center() - screenCentre).manhattanLength() <= 2,
               qPrintable(QStringLiteral("window at %1,%2")
                              .arg(about->frameGeometry().left())
                              .arg(about->frameGeometry().top())));
      QTRY_COMPARE(QApplication::activeWindow(), about);
      // z 1 is topmost: later among the window's children is higher.
      const QObjectList children = about->children();
      const auto level = [&children](ControlRef ref) { return children.indexOf(Widget(ref)); };
      QVERIFY(level(kAboutDescription) < level(kAboutAddress));
      QVERIFY(level(kAboutAddress) < level(kAboutBanner));
      QVERIFY(level(kAboutBanner) < level(Ref(AboutControl::标签4)));
      // Uncovered corners of the client area show the window's own background.
      const QImage image = Grab(about);
      QCOMPARE(image.pixelColor(436, 200), QColor(Qt::white));
      QCOMPARE(image.pixelColor(0, 235), QColor(Qt::white));
    }));
  }

  void controls_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("id");
    QTest::addColumn<QRect>("place");  // null: placed over the description's gap
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");  // 0: a picture box, no text or font
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("textColor");
    QTest::addColumn<QColor>("background");  // invalid: paints none

    const QString description = QString::fromUtf8(
                                    "    "
                                    "本程序完全免费，自动出题进行20以内的口算练习，学生看题，“得数”"
                                    "填入输入框中后直接按回车键"
                                    "或是点击判断按钮，正确的进入下一题，能对出题范围进行修改。\r\n"
                                    "    欢迎到我的网站") +
                                QString(17, QLatin1Char(' ')) + QString::fromUtf8("走一走。");
    QTest::newRow("slogan strip 标签4")
        << QByteArray("标签4") << Id(AboutControl::标签4) << QRect(-8, 96, 448, 32)
        << QString::fromUtf8("优惠多多,淘宝券可领多多") << 29 << true << true << QColor(Qt::black)
        << QColor(128, 224, 0);
    QTest::newRow("banner 图片框2")
        << QByteArray("图片框2") << Id(AboutControl::图片框2) << QRect(0, 0, 443, 95) << QString()
        << 0 << false << false << QColor() << QColor();
    QTest::newRow("address 透明标签1")
        << QByteArray("透明标签1") << Id(AboutControl::透明标签1) << QRect()
        << QString::fromUtf8(kMakerAddress.data(), static_cast<qsizetype>(kMakerAddress.size()))
        << 19 << true << false << QColor(Qt::red) << QColor();
    QTest::newRow("description 标签1")
        << QByteArray("标签1") << Id(AboutControl::标签1) << QRect(2, 130, 432, 104) << description
        << 19 << false << false << QColor(Qt::black) << QColor(Qt::white);
  }

  void controls() {
    QFETCH(QByteArray, name);
    QFETCH(int, id);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, textColor);
    QFETCH(QColor, background);

    QVERIFY(WithAboutOpen([&] {
      QWidget* about = About();
      const ControlRef ref = Ref(static_cast<AboutControl>(id));
      QWidget* control = Widget(ref);
      QCOMPARE(control->objectName(), QString::fromUtf8(name));
      QCOMPARE(control->parentWidget(), about);
      QVERIFY(control->isVisible());
      QVERIFY(control->isEnabled());
      QCOMPARE(control->focusPolicy(), Qt::NoFocus);
      QVERIFY(!control->testAttribute(Qt::WA_SetCursor));

      const QRect read(static_cast<int>(GetNumber(ref, Property::kLeft)),
                       static_cast<int>(GetNumber(ref, Property::kTop)),
                       static_cast<int>(GetNumber(ref, Property::kWidth)),
                       static_cast<int>(GetNumber(ref, Property::kHeight)));
      QCOMPARE(read, control->geometry());
      if (!place.isNull()) QCOMPARE(control->geometry(), place);
      QCOMPARE(GetText(ref, Property::kTag), std::string());

      if (pixelSize == 0) {
        // The banner picture, stretched over the whole box.
        const std::string_view bytes = BannerPicture();
        const QImage banner =
            QImage::fromData(
                QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())))
                .scaled(control->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!banner.isNull());
        QVERIFY2(MeanDifference(Grab(control), banner) < 12, "the box does not show the banner");
        return;
      }
      QCOMPARE(QString::fromStdString(GetText(ref, Property::kCaption)), text);
      QCOMPARE(control->font().pixelSize(), pixelSize);
      QCOMPARE(control->font().bold(), bold);
      QCOMPARE(control->font().italic(), italic);
      QCOMPARE(QFontInfo(control->font()).family(), QString::fromUtf8(kProgramFontFamily));
      const QImage image =
          background.isValid() ? Grab(control) : Grab(about).copy(control->geometry());
      QVERIFY(CountPixels(image, textColor) > 20);
      if (background.isValid()) {
        // Inside the corner, clear of the text and of a sunken edge.
        QCOMPARE(image.pixelColor(image.width() - 3, image.height() - 3), background);
      }
    }));
  }

  // The address is part of the description's last sentence: it covers the
  // blank run between 欢迎到我的网站 and 走一走。, whatever face the fonts got.
  void addressSitsInTheGapOfTheLastLine() {
    QVERIFY(WithAboutOpen([] {
      QWidget* about = About();
      QWidget* description = Widget(kAboutDescription);
      QWidget* address = Widget(kAboutAddress);
      const QImage whole = Grab(about);
      const QImage words = Grab(description);  // without the address above it
      const QRect inside = description->geometry().adjusted(2, 2, -2, -2);

      // Under the slogan strip: the banner has red of its own.
      const QRect red = RedInk(whole, QRect(0, 129, whole.width(), whole.height() - 129));
      QVERIFY(!red.isEmpty());
      QVERIFY2(inside.contains(red), "the address lies outside the description");
      QVERIFY(address->geometry().contains(red));
      // Nothing of the address is cut off.
      const QRect drawn = QFontMetrics(address->font())
                              .tightBoundingRect(QString::fromStdString(
                                  GetText(Ref(AboutControl::透明标签1), Property::kCaption)));
      QVERIFY2(
          std::abs(red.width() - drawn.width()) <= 3,
          qPrintable(QStringLiteral("ink %1 wide, text %2").arg(red.width()).arg(drawn.width())));
      QVERIFY2(
          std::abs(red.height() - drawn.height()) <= 4,
          qPrintable(QStringLiteral("ink %1 high, text %2").arg(red.height()).arg(drawn.height())));

      const QRect band = red.translated(-description->pos());
      int nearestLeft = -1;
      int nearestRight = INT_MAX;
      int under = 0;
      int below = 0;
      for (int y = 2; y < words.height() - 2; ++y) {
        for (int x = 2; x < words.width() - 2; ++x) {
          if (!IsDark(words.pixel(x, y))) continue;
          if (y > band.bottom() + 6) {
            ++below;
          } else if (y >= band.top() && y <= band.bottom()) {
            if (x < band.left()) {
              nearestLeft = std::max(nearestLeft, x);
            } else if (x > band.right()) {
              nearestRight = std::min(nearestRight, x);
            } else {
              ++under;
            }
          }
        }
      }
      QVERIFY2(under == 0,
               qPrintable(QStringLiteral("%1 pixels of words under the address").arg(under)));
      QVERIFY2(below == 0, "the description goes on below the address's line");
      QVERIFY2(
          nearestLeft >= 0 && band.left() - nearestLeft <= 30,
          qPrintable(
              QStringLiteral("words end at %1, address at %2").arg(nearestLeft).arg(band.left())));
      QVERIFY2(nearestRight != INT_MAX && nearestRight - band.right() <= 30,
               qPrintable(QStringLiteral("address ends at %1, words go on at %2")
                              .arg(band.right())
                              .arg(nearestRight)));
      // The transparent label paints only its text: the description shows around it.
      const QImage covered = whole.copy(address->geometry());
      QVERIFY(CountPixels(covered, QColor(Qt::white)) + CountPixels(covered, QColor(Qt::red)) >
              covered.width() * covered.height() / 2);
    }));
  }

  void mainWindowTakesNoInputWhileOpen() {
    QWidget* main = Main();
    QWidget* answerBox = Widget(kAnswerBox);
    const QPoint otherButton = CentreIn(Widget(kFruitButton));
    QVERIFY(WithAboutOpen([&] {
      QVERIFY(About()->isModal());
      QTest::keyClick(main->windowHandle(), Qt::Key_7);
      QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, otherButton);
      QCOMPARE(GetText(Ref(MainControl::编辑框_数和), Property::kCaption), std::string());
      QCOMPARE(otherButtonClicks, 0);
      QVERIFY(About() != nullptr);
    }));
    // The same input reaches the main window once the About window is gone.
    QTRY_COMPARE(QApplication::activeWindow(), main);
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, otherButton);
    QCOMPARE(otherButtonClicks, 1);
    answerBox->setFocus();
    QTest::keyClick(main->windowHandle(), Qt::Key_7);
    QCOMPARE(GetText(Ref(MainControl::编辑框_数和), Property::kCaption), std::string("7"));
    SetText(Ref(MainControl::编辑框_数和), Property::kCaption, "");
  }

  void presses_data() {
    QTest::addColumn<ControlRef>("control");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("opensPerPress");

    QTest::newRow("banner, left button") << kAboutBanner << Qt::LeftButton << 1;
    QTest::newRow("address, left button") << kAboutAddress << Qt::LeftButton << 1;
    QTest::newRow("banner, right button") << kAboutBanner << Qt::RightButton << 0;
    QTest::newRow("address, right button") << kAboutAddress << Qt::RightButton << 0;
    QTest::newRow("description") << kAboutDescription << Qt::LeftButton << 0;
    QTest::newRow("slogan strip") << Ref(AboutControl::标签4) << Qt::LeftButton << 0;
  }

  void presses() {
    QFETCH(ControlRef, control);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, opensPerPress);

    QVERIFY(WithAboutOpen([&] {
      QWidget* about = About();
      QWidget* pressed = Widget(control);
      // Where the user sees the control: the description's upper left, clear of
      // the address that lies over it.
      const QPoint at =
          control == kAboutDescription ? pressed->pos() + QPoint(30, 20) : CentreIn(pressed);
      for (int press = 1; press <= 2; ++press) {
        QTest::mousePress(about->windowHandle(), button, {}, at);
        // The page opens on the press itself, not on the release.
        // A build without the maker's page opens nothing on any press.
        QCOMPARE(static_cast<int>(OpenedAddresses().size()),
                 kOpensMakerPage ? press * opensPerPress : 0);
        QTest::mouseRelease(about->windowHandle(), button, {}, at);
      }
      for (const std::string& address : OpenedAddresses())
        QCOMPARE(address, std::string(kMakerAddress));
      QCOMPARE(About(), about);
      QVERIFY(about->isVisible());
      QVERIFY(IsWindowLoaded(WindowId::kAbout));
    }));
  }

  void closing_data() {
    QTest::addColumn<std::function<void()>>("close");
    QTest::newRow("Escape") << std::function<void()>(PressEscape);
    QTest::newRow("close button") << std::function<void()>([] { About()->close(); });
  }

  void closing() {
    QFETCH(std::function<void()>, close);
    QPointer<QWidget> about;
    QVERIFY(WithAboutOpen([&] { about = About(); }, close));
    QVERIFY(!IsWindowLoaded(WindowId::kAbout));
    QCOMPARE(About(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about.isNull());
    QVERIFY(OpenedAddresses().empty());
    QTRY_COMPARE(QApplication::activeWindow(), Main());
    QTRY_COMPARE(QApplication::focusWidget(), Widget(kAnswerBox));
  }

  void openingAgainLooksTheSame() {
    std::array<QImage, 2> seen;
    std::array<QRect, 2> addressPlace;
    for (int time = 0; time < 2; ++time) {
      QVERIFY(WithAboutOpen([&] {
        seen[time] = Grab(About());
        addressPlace[time] = Widget(kAboutAddress)->geometry();
      }));
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(addressPlace[1], addressPlace[0]);
    QVERIFY(seen[1] == seen[0]);
  }

  // A judgement waits a second while the About window may be opened; the wait
  // ends only after the window has been closed.
  void waitGoesOnOnlyAfterClosing() {
    QElapsedTimer clock;
    qint64 closedAt = -1;
    bool closed = false;
    QTimer::singleShot(50, [&] {
      closed = WithAboutOpen([] {},
                             [&] {
                               QTest::qWait(400);
                               closedAt = clock.elapsed();
                               PressEscape();
                             });
    });
    clock.start();
    Wait(200);
    const qint64 waitedUntil = clock.elapsed();
    QVERIFY(closed);
    QVERIFY(closedAt >= 400);
    QVERIFY(waitedUntil >= closedAt);
    QVERIFY(!IsWindowLoaded(WindowId::kAbout));
  }
};

TAVRIN_TEST_MAIN(TestAboutWindow)
#include "tst_about_window.moc"
