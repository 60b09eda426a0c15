#include "mortgage_loans/PortfolioDateWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/db/DbError.h"
#include "mortgage_loans/Controls.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace mortgage_loans {

PortfolioDateWindow::PortfolioDateWindow(const QString& caption, const QString& objectName, QWidget* parent)
    : QWidget(parent) {
    setObjectName(objectName);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Combo_Cartera = session::reg::lookupField(this, QStringLiteral("Combo_Cartera"), QStringLiteral("Cartera"),
                                              QStringLiteral("Carteras"));
    Combo_Cartera->lineEdit()->setMaxLength(10);
    CheckBoxConsolida = new QCheckBox(QStringLiteral("Consolida"), this);
    CheckBoxConsolida->setObjectName(QStringLiteral("CheckBoxConsolida"));
    auto* carteraRow = new QHBoxLayout;
    carteraRow->addWidget(Combo_Cartera);
    carteraRow->addWidget(CheckBoxConsolida);
    form->addRow(QStringLiteral("Cartera :"), carteraRow);
    Fecha_Proceso = session::fields::dateField(this, QStringLiteral("Fecha_Proceso"), QStringLiteral("Fecha Proceso"));
    form->addRow(QStringLiteral("Fecha Proceso :"), Fecha_Proceso);
    layout->addLayout(form);
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    BtnGenera = button(this, bar, "BtnGenera", QStringLiteral("Imprime"), QStringLiteral("Generación de Archivo de Texto"));
    auto* cerrar = button(this, bar, "Btn_Cerrar", QStringLiteral("Cerrar"));
    layout->addLayout(bar);
    connect(BtnGenera, &QPushButton::clicked, this, [this] { print(); });
    connect(cerrar, &QPushButton::clicked, this, &QWidget::close);
    connect(CheckBoxConsolida, &QCheckBox::toggled, this,
            [this] { FrmConsolidaEmp::ConsolidaClick(CheckBoxConsolida, Combo_Cartera); });
    try {
        QList<session::CompanyPortfolio> pairs;
        QStringList carteras;
        if (session::consolidationPairs(DM_Variables_Menu().sperfil_usuario, DM_Variables_Menu().sEmpresa_Usuario, pairs)) {
            for (const session::CompanyPortfolio& pair : pairs) carteras << pair.cartera.trimmed();
            carteras.sort();
            carteras.removeDuplicates();
        }
        session::reg::fillLookup(Combo_Cartera, carteras);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

bool PortfolioDateWindow::readInputs(TDateTime& fecha) {
    const QString caption = windowTitle();
    if (Combo_Cartera->currentText().trimmed().isEmpty())
        return session::reg::refuse(caption, QStringLiteral("Seleccione una Cartera"), Combo_Cartera);
    if (session::fields::isBlank(Fecha_Proceso))
        return session::reg::refuse(caption, QStringLiteral("Seleccione Fecha Proceso"), Fecha_Proceso);
    if (!session::fields::checkFields(this, caption)) return false;
    fecha = session::reg::fieldDate(Fecha_Proceso);
    return true;
}

bool PortfolioDateWindow::consolida() const { return CheckBoxConsolida->isChecked(); }

QString PortfolioDateWindow::cartera() const { return Combo_Cartera->currentText().trimmed(); }

}  // namespace mortgage_loans
