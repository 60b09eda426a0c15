#include "mutuals_suseso/MutualFileForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace mutuals_suseso {

namespace {

mutual_runs::MutualFormValues values(MutualFile archivo, const QString& caption) {
    const QString numero = QString::number(static_cast<int>(archivo));
    mutual_runs::MutualFormValues v;
    v.objectName = QStringLiteral("FrmArchivo") + numero;
    v.caption = caption;
    v.proceso = QStringLiteral("ARCHIVO") + numero;
    v.fechaParametro = QStringLiteral("FECHA_CIER");
    v.erroresTitulo = QStringLiteral("ERRORES EN GENERACION ARCHIVO ") + numero;
    v.consolidaObjeto = QStringLiteral("CheckBoxCarteras");
    v.consolidaTexto = QStringLiteral("Consolidación");
    v.carpetaParametro = QStringLiteral("FILE");
    v.recuerdaCartera = false;
    if (archivo == MutualFile::Archivo25) {
        v.fechaInicialParametro = QStringLiteral("FECHA_INI");
        v.fechaInicialEtiqueta = QStringLiteral("Fecha Inicio Cierre :");
    }
    return v;
}

}  // namespace

MutualFileForm::MutualFileForm(MutualFile archivo, const QString& caption, QWidget* parent)
    : mutual_runs::MutualForm(values(archivo, caption), parent), archivo_(archivo) {
    Chk_Corregido = new QCheckBox(QStringLiteral("Archivo Corregido"), this);
    Chk_Corregido->setObjectName(QStringLiteral("Chk_Corregido"));
    addInput(QString(), Chk_Corregido);
    FormShow();
}

bool MutualFileForm::runProcess() {
    MutualFileInputs in;
    in.cartera = Combo_Cartera->currentText();
    in.consolida = CheckBoxConsolida->isChecked();
    in.fechaInicial = fechaInicial();
    in.fechaCierre = fechaCierre();
    in.carpeta = DirectoryEdit1->text();
    in.corregido = Chk_Corregido->isChecked();
    FormProgress progress(*this);
    const MutualFileOutcome out = runMutualFile(archivo_, windowTitle(), in, errores, progress);
    if (out.run.foco == mutual_runs::MutualControl::Cartera)
        Combo_Cartera->setFocus();
    if (out.run.foco == mutual_runs::MutualControl::Fecha)
        EdFecha_Calculo->setFocus();
    if (out.run.foco == mutual_runs::MutualControl::Carpeta)
        DirectoryEdit1->setFocus();
    return !out.ruta.isEmpty();
}

TFrmArchivo25::TFrmArchivo25(QWidget* parent)
    : MutualFileForm(MutualFile::Archivo25, QStringLiteral("Generación Archivo 25"), parent) {}

TFrmArchivo26::TFrmArchivo26(QWidget* parent)
    : MutualFileForm(MutualFile::Archivo26, QStringLiteral("Generación Archivo 26"), parent) {}

}  // namespace mutuals_suseso
