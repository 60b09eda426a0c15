#include "mortgage_loans/loads/TFrmCargaEndoso.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "reports/export/TemplateFile.h"
#include "session/dmBaseDatos.h"

namespace mortgage_loans {

TFrmCargaEndoso::TFrmCargaEndoso(QWidget* parent)
    : reports::FileLoadWindow(QStringLiteral("Carga de Endosos"), parent, 30, Forms::SeparatedOnly) {
    setObjectName(QStringLiteral("FrmCargaEndoso"));
    nameControls("BitBtn1", "", "BtnTXT", "", "");
    BtnErrores->setObjectName(QStringLiteral("BitBtn2"));
    BtnErrores->setText(QStringLiteral("Errores"));
    BTN_Abortar->hide();  // the load has no abort
    core::MemTable errors;
    errors.addField(QStringLiteral("Linea"), core::FieldType::Float);
    errors.addField(QStringLiteral("Folio_Interno"), core::FieldType::String, 15);
    errors.addField(QStringLiteral("Item_Omd"), core::FieldType::Float);
    errors.addField(QStringLiteral("Error"), core::FieldType::String, 30);
    T_Paradox.copyStructureFrom(errors);
    keepErrorsAcrossRuns = true;
    showsErrorsAtEnd = false;
    FilenameEdit1->setText(QStringLiteral("*.*"));
    auto* label = new QLabel(QStringLiteral("Carga archivo NO endosados:"), this);
    static_cast<QBoxLayout*>(layout())->insertWidget(0, label);
    Chck_Endoso = new QCheckBox(QStringLiteral("Marca previamente todos los folios como Endosados"), this);
    Chck_Endoso->setObjectName(QStringLiteral("Chck_Endoso"));
    Chck_Endoso->setChecked(true);
    layout()->addWidget(Chck_Endoso);
}

void TFrmCargaEndoso::beforeLines(bool) {
    if (!Chck_Endoso->isChecked()) return;
    dmBaseDatos().Conexion_BaseDatos.execute(QStringLiteral("UPDATE YQ_TRA_OMD_DAT_BRAIZ SET Endoso = 'S'"));
}

void TFrmCargaEndoso::addError(int line, const QString& folio, double item, const QString& error) {
    T_Paradox.append();
    T_Paradox.setValue(QStringLiteral("Linea"), line);
    T_Paradox.setValue(QStringLiteral("Folio_Interno"), folio);
    T_Paradox.setValue(QStringLiteral("Item_Omd"), item);
    T_Paradox.setValue(QStringLiteral("Error"), error);
    T_Paradox.post();
    fCont_Errores += 1;
}

void TFrmCargaEndoso::loadLine(const Line& line) {
    const QString empresa = line.fields.value(0).trimmed();
    const QString folio = line.fields.value(1).trimmed();
    const QString endoso = line.fields.value(3).trimmed().left(2);  // the flag's column
    double item = 0;
    // A line whose item is no number (the template's title line) is listed rather than written.
    if (!reports::fileAmount(line.fields.value(2).trimmed(), item))
        return addError(line.number, folio, 0, QStringLiteral("Datos Incorrectos Item Omd"));
    if (endoso.isEmpty()) return addError(line.number, folio, item, QStringLiteral("Endoso no puede ser Blanco"));
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(
        QStringLiteral("UPDATE YQ_TRA_OMD_DAT_BRAIZ SET Endoso = :en"
                       " WHERE Empresa = :e AND Folio_Interno = :f AND Item_Omd = :i"));
    q.bind(QStringLiteral(":en"), endoso);
    q.bind(QStringLiteral(":e"), empresa);
    q.bind(QStringLiteral(":f"), folio);
    q.bind(QStringLiteral(":i"), item);
    q.exec();
    // An update that changed no row names no loan: recorded it would pass for an endorsement set.
    if (q.numRowsAffected() <= 0)
        return addError(line.number, folio, item, QStringLiteral("No existe Folio-Item"));
    fCont_Grabados += 1;
}

void TFrmCargaEndoso::controlCharacterRefused(int line, int field) {
    addError(line, QString(), 0, QStringLiteral("Caracter de control en Campo %1").arg(field));
}

QStringList TFrmCargaEndoso::separatedTemplate(const QString& s) const {
    return {QStringLiteral("EMPRESA") + s + QStringLiteral("FOLIO INTERNO") + s + QStringLiteral("ITEM OMD") + s +
                QStringLiteral("ENDOSO") + s,
            QStringLiteral("VESPRA") + s + QStringLiteral("2409") + s + QStringLiteral("1") + s + QStringLiteral("S") + s,
            QStringLiteral("VESPRA") + s + QStringLiteral("1967") + s + QStringLiteral("1") + s + QStringLiteral("N") + s};
}

}  // namespace mortgage_loans
