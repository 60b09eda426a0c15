#include "tsa/process/PortfolioDateFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace tsa {

QComboBox* listedCodeField(QWidget* owner, const char* name, const QString& refusalTitle,
                           const QString& refusalKind) {
    QComboBox* field = session::reg::lookupField(owner, QLatin1String(name), refusalKind, refusalTitle);
    field->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(field->lineEdit());
    return field;
}

PortfolioDateFields::PortfolioDateFields(QWidget* owner, Portfolios offered, const QString& refusalTitle,
                                         const QString& refusalKind) {
    Combo_Cartera = listedCodeField(owner, "Combo_Cartera", refusalTitle, refusalKind);
    CheckBoxConsolida = new QCheckBox(QStringLiteral("Consolida"), owner);
    CheckBoxConsolida->setObjectName(QStringLiteral("CheckBoxConsolida"));
    Fecha_Proceso =
        session::fields::dateField(owner, QStringLiteral("Fecha_Proceso"), QStringLiteral("Fecha Proceso"));
    grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Cartera :"), owner), 0, 0);
    grid->addWidget(Combo_Cartera, 0, 1);
    grid->addWidget(CheckBoxConsolida, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Fecha Proceso :"), owner), 1, 0);
    grid->addWidget(Fecha_Proceso, 1, 1);
    try {
        if (offered == Portfolios::UserCompany)
            session::reg::fillLookup(
                Combo_Cartera,
                QStringLiteral(
                    "SELECT Cod_Cartera FROM YQ_FIN_CARTERAS WHERE Cod_Empresa = :e ORDER BY Cod_Cartera"),
                {{QStringLiteral(":e"), DM_Variables_Menu().sEmpresa_Usuario.trimmed()}});
        else
            session::reg::fillLookup(
                Combo_Cartera,
                QStringLiteral("SELECT Cod_Cartera FROM YQ_FIN_CARTERAS ORDER BY Cod_Cartera"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    QComboBox* cartera = Combo_Cartera;
    QCheckBox* consolida = CheckBoxConsolida;
    QObject::connect(consolida, &QCheckBox::clicked, cartera, [consolida, cartera] {
        FrmConsolidaEmp::ConsolidaClick(consolida, cartera);
        if (!consolida->isChecked())
            cartera->setFocus();
    });
}

std::optional<TDateTime> PortfolioDateFields::fecha(const QString& title) const {
    if (!session::fields::checkField(Fecha_Proceso, title))
        return std::nullopt;
    const TDateTime f = session::fields::dateOf(Fecha_Proceso).value_or(0);
    if (f == 0) {
        core::ui().information(title, QStringLiteral("Fecha no valida"));
        return std::nullopt;
    }
    return f;
}

}  // namespace tsa
