#include "mortgage_loans/loads/LoanLoadWindow.h"

#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include "core/Ui.h"
#include "reports/errors/ErrorListPreview.h"
#include "reports/export/TemplateFile.h"
#include "session/dialogs/RadioGroup.h"
#include "session/lookups/DM_Codigos_generales.h"

namespace mortgage_loans {

LoanLoadWindow::LoanLoadWindow(const QString& caption, const QString& reportTitle, Modes modes, QWidget* parent)
    : reports::FileLoadWindow(caption, parent, 60, Forms::SeparatedOnly) {
    nameControls("BitBtn1", "", "BtnTXT", "", "");
    useModuleErrors(reportTitle);
    browseFilter = QStringLiteral("Archivos (*.txt *.csv)");
    FilenameEdit1->setText(QStringLiteral("*.*"));
    if (modes == Modes::None) return;

    QList<QRadioButton*> buttons;
    Radio_Datos = session::radioGroup(this, QStringLiteral("Radio_Datos"), QString(),
                                      {QStringLiteral("Actualiza y agrega datos"), QStringLiteral("Borra y agrega datos")},
                                      buttons);
    Radio_Actualiza = buttons.value(0);
    Radio_Borra = buttons.value(1);
    layout()->addWidget(Radio_Datos);
    if (modes == Modes::UpdateOrDeleteAsked) {
        connect(Radio_Borra, &QRadioButton::clicked, this, [this] {
            if (!core::ui().question(windowTitle(), QStringLiteral("¿Esta seguro de que desea borrar registros?"), false))
                Radio_Actualiza->setChecked(true);
        });
    }
}

bool LoanLoadWindow::deletesFirst() const { return Radio_Borra != nullptr && Radio_Borra->isChecked(); }

bool LoanLoadWindow::number(const QString& field, double& value) { return reports::fileAmount(field.trimmed(), value); }

TDateTime LoanLoadWindow::date(const QString& field) { return reports::fileDate(field, false); }

bool LoanLoadWindow::inList(const QString& list, const QString& code) {
    QString descripcion;
    bool found = false;
    DM_Codigos_generales().Leer_Codigo_General(list, code, descripcion, found);
    return found;
}

QString LoanLoadWindow::itemText(double item) { return QLocale::c().toString(item, 'g', 15); }

}  // namespace mortgage_loans
