#include "mutual_runs/MutualPeriodForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/Ui.h"

namespace mutual_runs {

MutualFormValues periodFormValues(const QString& tabla, const QString& caption) {
    MutualFormValues v;
    v.objectName = QStringLiteral("FrmCuadro") + tabla;
    v.caption = caption;
    v.proceso = QStringLiteral("CUADRO") + tabla;
    v.fechaParametro = QStringLiteral("FECHA_FIN");
    v.fechaObjeto = QStringLiteral("EdFecha_Final");
    v.fechaEtiqueta = QStringLiteral("Fecha Final :");
    v.fechaInicialParametro = QStringLiteral("FECHA_INI");
    v.fechaInicialEtiqueta = QStringLiteral("Fecha Inicial :");
    v.nemotecnicoWidth = tabla == QLatin1String("2") ? 30 : 10;
    v.erroresTitulo = QStringLiteral("ERRORES EN CUADRO ") + tabla;
    v.consolida = false;
    v.carpeta = false;
    v.valoriza = true;
    return v;
}

MutualFormValues susesoDetalleValues(const QString& objectName, const QString& caption,
                                     const QString& proceso, const QString& erroresTitulo) {
    MutualFormValues v;
    v.objectName = objectName;
    v.caption = caption;
    v.proceso = proceso;
    v.fechaParametro = QStringLiteral("FECHA_FIN");
    v.fechaObjeto = QStringLiteral("EdFecha_Final");
    v.fechaEtiqueta = QStringLiteral("Fecha Final  :");
    v.fechaInicialParametro = QStringLiteral("FECHA_INI");
    v.fechaInicialEtiqueta = QStringLiteral("Fecha Inicial :");
    v.nemotecnicoWidth = 30;
    v.erroresTitulo = erroresTitulo;
    v.valoriza = true;
    return v;
}

MutualPeriodForm::MutualPeriodForm(const QString& tabla, const QString& caption, Run run, QWidget* parent)
    : MutualForm(periodFormValues(tabla, caption), parent), run_(run) {
    BTN_Calculo->setToolTip(QStringLiteral("Cálculo Cuadro ") + tabla);
    BTN_Errores->setToolTip(QStringLiteral("Impresión de Errores"));
}

MutualPeriodForm::MutualPeriodForm(const MutualFormValues& values, Run run, QWidget* parent)
    : MutualForm(values, parent), run_(run) {}

MutualPeriodInputs MutualPeriodForm::periodInputs() const {
    MutualPeriodInputs in;
    in.cartera = Combo_Cartera->currentText();
    in.fechaInicial = fechaInicial();
    in.fechaFinal = fechaCierre();
    in.consolida = CheckBoxConsolida && CheckBoxConsolida->isChecked();
    return in;
}

bool MutualPeriodForm::runProcess() {
    FormProgress progress(*this);
    const MutualRunOutcome out = run_(windowTitle(), periodInputs(), errores, progress);
    if (out.foco == MutualControl::Cartera)
        Combo_Cartera->setFocus();
    if (out.foco == MutualControl::FechaInicial)
        EdFecha_Inicial->setFocus();
    if (out.foco == MutualControl::Fecha)
        EdFecha_Calculo->setFocus();
    return out.fin == MutualRunOutcome::Fin::Terminado || out.fin == MutualRunOutcome::Fin::Abortado;
}

bool MutualPeriodForm::checkPeriod() {
    const MutualPeriodInputs in = periodInputs();
    const auto refuse = [this](const QString& message, QWidget* control) {
        core::ui().warning(windowTitle(), message);
        control->setFocus();
        return false;
    };
    if (in.cartera.trimmed().isEmpty())
        return refuse(QStringLiteral("Debe Seleccionar una Cartera Válida"), Combo_Cartera);
    if (in.fechaInicial == core::kNullDate)
        return refuse(QStringLiteral("Debe Seleccionar Fecha Inicial Válida"), EdFecha_Inicial);
    if (in.fechaFinal == core::kNullDate)
        return refuse(QStringLiteral("Debe Seleccionar Fecha Final Válida"), EdFecha_Calculo);
    return true;
}

}  // namespace mutual_runs
