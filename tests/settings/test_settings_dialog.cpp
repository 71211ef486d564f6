// The settings dialog: its look, its boxes and its four buttons, and the window they act on.
#include "settings/colour_box.h"
#include "settings/settings_dialog.h"
#include "support/recording_dialogs.h"
#include "support/writable_folder.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <map>
#include <memory>
#include <optional>
#include <utility>

using namespace pelvano;
using content::Section;
using settings::ColourBox;
using settings::ColourKey;
using settings::ColourValue;
using settings::SettingsDialog;

namespace {

// Colour values keep red in their lowest byte: saveWritesThenApplies expects kRed to be written as
// 255 and to paint a window QColor(255, 0, 0).
constexpr ColourValue kRed = 0x0000FF;

// Windows that stand for the open section windows: their own background is all the
// buttons' colouring that shows on them.
struct Fixture {
    // The dialog reads and writes its settings file in this fresh temporary folder, so each test
    // starts with no file and can check whether a button wrote one.
    QTemporaryDir folder;
    pelvano::testing::RecordingDialogs dialogs;
    std::map<Section, std::unique_ptr<QWidget>> windows;
    // An empty value acts as a cancelled chooser, after which the box returns to the entry it held
    // before, as boxesListEveryColourAndACustomEntry checks.
    std::optional<QColor> chosen; // what the colour chooser answers
    // Declared last because members are built in declaration order and the lambdas capture this:
    // folder, dialogs, windows and chosen must exist first. Destruction runs in reverse, so the
    // dialog goes before the windows its lookup points into.
    SettingsDialog dialog{folder.path(), dialogs,
                          [this](Section section) -> std::optional<reading::ColourTargets> {
                              // The lookup answers only for sections that have a window in
                              // `windows`. With none it returns nullopt, which
                              // closedTargetGetsNothing uses to show that the buttons then colour
                              // nothing and report nothing.
                              const auto found = windows.find(section);
                              if (found == windows.end())
                                  return std::nullopt;
                              // Only the Background role is given a target, so a window's own
                              // palette Window colour is all these tests can observe of the
                              // applied colours.
                              return reading::ColourTargets{
                                  {{settings::ColourRole::Background, found->second.get()}}, {}};
                          },
                          [this](QWidget*, const QColor&) { return chosen; }};

    // The file name the dialog uses inside its folder; tests look at it directly to tell whether a
    // button wrote.
    QString path() const { return folder.filePath("ayarvergi.ayr"); }

    QWidget* open(Section section) {
        // operator[] creates the slot when the section has none. Assigning a new widget replaces
        // and destroys any earlier window of that section.
        auto& window = windows[section];
        window = std::make_unique<QWidget>();
        window->setObjectName(content::formName(section));
        return window.get();
    }

    ColourBox* box(const char* name) const { return dialog.findChild<ColourBox*>(name); }

    // The user picks the entry of `value` in the box.
    void choose(const char* name, ColourValue value) const {
        ColourBox* picked = box(name);
        const int index = picked->findData(value);
        // Index 0 is the custom entry, so a listed value must sit at a later index; a value
        // missing from the list gives -1 and fails here.
        QVERIFY(index > 0);
        picked->setCurrentIndex(index);
        // Qt emits activated only for a user's choice and not for setCurrentIndex, so the test
        // sends it by hand as the user would.
        emit picked->activated(index);
    }

    void press(const char* button) const { dialog.findChild<QToolButton*>(button)->click(); }
};

QColor background(const QWidget* window) {
    return window->palette().color(QPalette::Window);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A missing or unopenable file reads as an empty array, so the comparisons that use it fail
    // instead of erroring.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SettingsDialogTest final : public QObject {
    Q_OBJECT

private slots:
    void looksAsDesigned();
    void boxesListEveryColourAndACustomEntry();
    void defaultRestoresAndAppliesWithoutWriting();
    void loadFillsTheBoxesAndAppliesNothing();
    void saveWritesThenApplies();
    void failedSaveTellsAndAppliesNothing();
    void okAppliesForgetsTheSectionAndHides();
    void lastSectionToAskWins();
    void closedTargetGetsNothing();
};

void SettingsDialogTest::looksAsDesigned() {
    Fixture fixture;
    SettingsDialog& dialog = fixture.dialog;
    QCOMPARE(dialog.objectName(), "TayarF");
    QCOMPARE(dialog.windowTitle(), "Nivora Pelvano Ayarlar");
    // Fixed design size; 344 is also the height that the buttons checked below must end inside.
    QCOMPARE(dialog.size(), QSize(430, 344));
    QVERIFY(!dialog.isModal());
    QVERIFY(!dialog.isVisible());
    // Before any showFor call, no section is named.
    QVERIFY(dialog.settingsSection().isEmpty());

    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        QVERIFY(label->font().bold());
        // A caption of the left column ends before the right column starts.
        QVERIFY2(label->x() >= 216 || label->geometry().right() < 216, qPrintable(label->text()));
        labels << label->text();
    }
    QCOMPARE(
        labels,
        (QStringList{"Editör Zemin  Rengi", "Ana Menü Zemin Rengi", "Konu Başlıkları Zemin Rengi",
                     "Vergi Mevzuatı Görünüm Renkleri", "Şirketler Hukuku Görünüm renkleri",
                     "Sosyal Güvenlik Görünüm Renkleri", "Mali Müşavir Görünüm Renkleri"}));
    // Shared boxes in one column on the right; tax beside company law, then social security
    // beside accountancy.
    for (const char* name :
         {"ColorBox1", "ColorBox2", "ColorBox3", "ColorSirket1", "ColorMusavir3"})
        QCOMPARE(fixture.box(name)->x(), 216);
    // Equal y values put the two boxes on one row.
    QCOMPARE(fixture.box("ColorVergi1")->y(), fixture.box("ColorSirket1")->y());
    QCOMPARE(fixture.box("ColorSosyal3")->y(), fixture.box("ColorMusavir3")->y());
    QVERIFY(fixture.box("ColorVergi3")->y() < fixture.box("ColorSosyal1")->y());

    QStringList captions;
    int left = -1;
    // Listed in the order they must stand from left to right: each x must exceed the one before,
    // starting from -1.
    for (const char* name : {"BitBtn2", "BitBtn3", "BitBtn1", "BitBtn33"}) {
        const auto* button = dialog.findChild<QToolButton*>(name);
        QVERIFY2(button, name);
        QCOMPARE(button->size(), QSize(100, 31));
        QVERIFY(button->x() > left && button->geometry().bottom() < 344);
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        left = button->x();
        captions << button->text();
    }
    QCOMPARE(captions, (QStringList{"Default", "Yükle", "Sakla", "Tamam"}));

    // Before any file is read, every box holds its setting's default.
    for (const settings::ColourSetting& setting : settings::colourSettings())
        QCOMPARE(fixture.box(setting.boxName)->value(), setting.defaultValue);
}

void SettingsDialogTest::boxesListEveryColourAndACustomEntry() {
    Fixture fixture;
    ColourBox* box = fixture.box("ColorBox1");
    // The custom entry first, then three groups of listed colours: 1 + 16 + 4 + 30 = 51 entries in
    // all.
    QCOMPARE(box->count(), 1 + 16 + 4 + 30);
    // The entries speak Turkish, the platform's system colours included.
    QCOMPARE(box->itemText(0), "Özel...");
    // Both plain values and values from systemColourValue are looked up by findData, and each is
    // checked against its Turkish name.
    const std::pair<settings::ColourValue, const char*> named[] = {
        {kRed, "Kırmızı"},
        {0, "Siyah"},
        {settings::systemColourValue(0), "Kaydırma Çubuğu"},
        {settings::systemColourValue(15), "Düğme Yüzü"},
        {settings::systemColourValue(21), "3B Koyu Gölge"},
    };
    for (const auto& [value, name] : named)
        QCOMPARE(box->itemText(box->findData(value)), QString::fromUtf8(name));

    // The design colour is no listed colour: the custom entry holds it.
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(box->value(), 16640753);

    fixture.choose("ColorBox1", kRed);
    // Choosing a listed entry changes colours() at once, under ColourKey::Viewer for ColorBox1.
    QCOMPARE(fixture.dialog.colours().value(ColourKey::Viewer), kRed);

    // Activating entry 0 asks the chooser. QColor(1, 2, 3) is stored as 0x030201, with red in the
    // lowest byte and blue in the highest, and the box stays on the custom entry.
    fixture.chosen = QColor(1, 2, 3);
    emit box->activated(0);
    QCOMPARE(box->value(), 0x030201);
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(fixture.dialog.colours().value(ColourKey::Viewer), 0x030201);

    fixture.chosen.reset();
    // kRed is picked again first, so that the cancelled chooser below has a listed entry to fall
    // back to.
    fixture.choose("ColorBox1", kRed);
    box->setCurrentIndex(0);
    emit box->activated(0); // cancelled
    // After the cancel, the box shows Kırmızı again and colours() still holds kRed.
    QCOMPARE(box->itemText(box->currentIndex()), "Kırmızı");
    QCOMPARE(fixture.dialog.colours().value(ColourKey::Viewer), kRed);
}

void SettingsDialogTest::defaultRestoresAndAppliesWithoutWriting() {
    Fixture fixture;
    QWidget* tax = fixture.open(Section::Tax);
    fixture.choose("ColorVergi3", kRed);
    fixture.choose("ColorBox2", kRed);
    // showFor both shows the dialog and names the section, which settingsSection reports as
    // "vergi".
    fixture.dialog.showFor(Section::Tax);
    QVERIFY(fixture.dialog.isVisible());
    QCOMPARE(fixture.dialog.settingsSection(), "vergi");

    // BitBtn2 (Default) puts the design values back in the boxes: ColorVergi3 gets 16748945 and
    // ColorBox2 gets 14150139. It also colours the tax window with the restored value, seen as
    // QColor(145, 145, 255). No file is written, and the dialog stays open.
    fixture.press("BitBtn2");
    QCOMPARE(fixture.box("ColorVergi3")->value(), 16748945);
    QCOMPARE(fixture.box("ColorBox2")->value(), 14150139);
    QCOMPARE(background(tax), QColor(145, 145, 255));
    QVERIFY(!QFile::exists(fixture.path()));
    QVERIFY(fixture.dialog.isVisible());
}

// Keys missing from the file take their design colour, not a near black; a system colour
// and black come back as they were saved.
void SettingsDialogTest::loadFillsTheBoxesAndAppliesNothing() {
    Fixture fixture;
    QWidget* tax = fixture.open(Section::Tax);
    const QColor before = background(tax);
    fixture.dialog.showFor(Section::Tax);
    // Every key is first moved away from what the file will give, so each check below sees a
    // change.
    for (const char* name : {"ColorVergi1", "ColorVergi2", "ColorVergi3", "ColorBox1"})
        fixture.choose(name, kRed);
    // Vergi2 is absent, so it must come back as 16748945. Vergi3=-16777201 must read back as
    // systemColourValue(15), and editorbaslikzem=1, a value no entry lists, must land in
    // ColorBox1's custom entry. Lines end in CRLF.
    writeFile(fixture.path(), "[AYARV]\r\nVergi1=0\r\nVergi3=-16777201\r\neditorbaslikzem=1\r\n");

    // BitBtn3 fills the boxes and colours() from the file but leaves the window's background as it
    // was.
    fixture.press("BitBtn3");
    QCOMPARE(fixture.box("ColorVergi1")->value(), 0);
    QCOMPARE(fixture.box("ColorVergi1")->currentText(), "Siyah");
    QCOMPARE(fixture.box("ColorVergi2")->value(), 16748945);
    QCOMPARE(fixture.box("ColorVergi3")->value(), settings::systemColourValue(15));
    QCOMPARE(fixture.box("ColorBox1")->value(), 1);
    QCOMPARE(fixture.box("ColorBox1")->currentIndex(), 0);
    QCOMPARE(fixture.dialog.colours().value(ColourKey::Tax3), settings::systemColourValue(15));
    QCOMPARE(background(tax), before);
}

void SettingsDialogTest::saveWritesThenApplies() {
    Fixture fixture;
    QWidget* company = fixture.open(Section::CompanyLaw);
    fixture.dialog.showFor(Section::CompanyLaw);
    fixture.choose("ColorSirket3", kRed);
    // BitBtn1 writes the file with CRLF line ends, storing kRed as 255, and only then colours the
    // company window. The dialog stays open and no message appears.
    fixture.press("BitBtn1");
    QVERIFY(readAll(fixture.path()).contains("\r\nSirket3=255\r\n"));
    QCOMPARE(background(company), QColor(255, 0, 0));
    QVERIFY(fixture.dialog.isVisible());
    QVERIFY(fixture.dialogs.messages.isEmpty());
}

void SettingsDialogTest::failedSaveTellsAndAppliesNothing() {
    Fixture fixture;
    QWidget* company = fixture.open(Section::CompanyLaw);
    const QColor before = background(company);
    // An earlier file whose exact bytes must survive the failed write.
    writeFile(fixture.path(), "[AYARV]\nSirket3=5\n");
    fixture.dialog.showFor(Section::CompanyLaw);
    fixture.choose("ColorSirket3", kRed);

    // The folder is made read-only only around the click and then made writable again at once, so
    // the temporary directory can still be removed when the test ends.
    QVERIFY(pelvano::testing::setFolderWritable(fixture.folder.path(), false));
    fixture.press("BitBtn1");
    QVERIFY(pelvano::testing::setFolderWritable(fixture.folder.path(), true));

    // The message names the full path. The file keeps its old bytes and the window its old colour,
    // so a failed write applies nothing.
    QCOMPARE(fixture.dialogs.messages, QStringList{"Unable to write to " + fixture.path()});
    QCOMPARE(readAll(fixture.path()), "[AYARV]\nSirket3=5\n");
    QCOMPARE(background(company), before);
}

// Nothing is saved: the colours hold for this run only.
void SettingsDialogTest::okAppliesForgetsTheSectionAndHides() {
    Fixture fixture;
    QWidget* social = fixture.open(Section::SocialSecurity);
    fixture.dialog.showFor(Section::SocialSecurity);
    fixture.choose("ColorSosyal3", kRed);
    fixture.press("BitBtn33");
    QCOMPARE(background(social), QColor(255, 0, 0));
    // After OK the section is cleared, unlike closing by the frame in lastSectionToAskWins.
    QVERIFY(fixture.dialog.settingsSection().isEmpty());
    QVERIFY(!fixture.dialog.isVisible());
    QVERIFY(!QFile::exists(fixture.path()));

    // With no section named, the buttons colour nothing.
    fixture.choose("ColorSosyal3", 0x00FF00);
    fixture.press("BitBtn2");
    fixture.press("BitBtn33");
    // The window is still red although Default and OK were pressed with green chosen, because no
    // section is named any more.
    QCOMPARE(background(social), QColor(255, 0, 0));
}

void SettingsDialogTest::lastSectionToAskWins() {
    Fixture fixture;
    QWidget* tax = fixture.open(Section::Tax);
    QWidget* accountancy = fixture.open(Section::Accountancy);
    const QColor taxBefore = background(tax);
    fixture.dialog.showFor(Section::Tax);
    // A second showFor replaces the named section rather than adding one.
    fixture.dialog.showFor(Section::Accountancy);
    QCOMPARE(fixture.dialog.settingsSection(), "smmm");

    // Closing by the frame hides the dialog and keeps the section.
    fixture.dialog.close();
    QVERIFY(!fixture.dialog.isVisible());
    QCOMPARE(fixture.dialog.settingsSection(), "smmm");

    // Both a tax box and an accountancy box change, but OK reaches only the named section, so the
    // tax window keeps its colour from before.
    fixture.choose("ColorVergi3", kRed);
    fixture.choose("ColorMusavir3", kRed);
    fixture.press("BitBtn33");
    QCOMPARE(background(accountancy), QColor(255, 0, 0));
    QCOMPARE(background(tax), taxBefore);
}

void SettingsDialogTest::closedTargetGetsNothing() {
    Fixture fixture;
    fixture.open(Section::Tax);
    fixture.dialog.showFor(Section::Tax);
    // Clearing the map destroys the tax window while the dialog still names its section, so the
    // lookup now gives nullopt.
    fixture.windows.clear();
    fixture.choose("ColorVergi3", kRed);
    // Every button then runs with no target: none may report a message, and the test must get
    // through all four clicks.
    for (const char* button : {"BitBtn2", "BitBtn3", "BitBtn1", "BitBtn33"})
        fixture.press(button);
    QVERIFY(fixture.dialogs.messages.isEmpty());

    // A new window of the section is the open one again.
    QWidget* reopened = fixture.open(Section::Tax);
    // Naming the section again lets OK colour the new window.
    fixture.dialog.showFor(Section::Tax);
    fixture.choose("ColorVergi3", kRed);
    fixture.press("BitBtn33");
    QCOMPARE(background(reopened), QColor(255, 0, 0));
}

QTEST_MAIN(SettingsDialogTest)
#include "test_settings_dialog.moc"
