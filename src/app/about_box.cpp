/*
 * Builds the fixed-size modal about dialog as one centred column. The column holds the logo, the
 * program name in bold, and the rights, version, web-address and telephone lines taken from the
 * install settings. Each text line passes through addLine, which gives it an object name and
 * centre alignment and adds it to the layout. A default TAMAM button closes the dialog by
 * accepting it.
 */
#include "about_box.h"

#include "content/install/install_settings.h"
#include "content/install/program_version.h"
#include "logo.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelvano::app {

namespace {

// Returns the label so the caller can style one line, as the constructor does for the product
// name.
QLabel* addLine(QVBoxLayout* layout, const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return label;
}

} // namespace

AboutBox::AboutBox(const content::InstallSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("Program Hakkında"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    // SetFixedSize fixes the dialog at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(28, 20, 28, 16);
    layout->setSpacing(6);
    layout->addWidget(new Logo(88, this), 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    QLabel* product =
        addLine(layout, "ProductName", QStringLiteral("Mali Mevzuat ve Danışma Programı"), this);
    product->setStyleSheet(QStringLiteral("font-size: 12pt; font-weight: bold;"));
    addLine(layout, "Copyright", settings.rightsLine(), this);
    addLine(layout, "Version", QString::fromLatin1(content::kVersionText), this);
    addLine(layout, "WebAddress", settings.webAddressLine(), this);
    addLine(layout, "Telephone", settings.telephoneLine(), this);
    layout->addSpacing(10);

    auto* ok = new QPushButton(QStringLiteral("TAMAM"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    // As the default button it is pressed by Enter anywhere in the dialog.
    ok->setDefault(true);
    ok->setMinimumWidth(96);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

} // namespace pelvano::app
