#include "real_estate/pages/TFrmTasacionBRaiz.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dmBaseDatos.h"
#include "real_estate/loads/TFrmCargaTasacionBZCSV.h"
#include "real_estate/pages/PageSupport.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"

namespace real_estate {

using session::reg::fieldAmount;
using session::reg::fieldDate;
using session::reg::refuse;

TFrmTasacionBRaiz::TFrmTasacionBRaiz(QWidget* parent) : PropertyPage(QStringLiteral("Tasación de Bienes Raíces"), parent) {
    setObjectName(QStringLiteral("FrmTasacionBRaiz"));
    edFecha_Desde = addDate(QStringLiteral("edFecha_Desde"), QStringLiteral("Fecha Desde :"), true);
    EdFecha_Hasta = addDate(QStringLiteral("EdFecha_Hasta"), QStringLiteral("Fecha Hasta :"));
    Ed_Tasacion1 = addNumber(QStringLiteral("Ed_Tasacion1"), QStringLiteral("Tasación 1 :"));
    Ed_Tasador1 = addField(QStringLiteral("Ed_Tasador1"), QStringLiteral("Nombre Tasador 1 :"));
    edFecha_Tasacion1 = addDate(QStringLiteral("edFecha_Tasacion1"), QStringLiteral("Fecha Tasación 1 :"));
    Ed_Tasacion2 = addNumber(QStringLiteral("Ed_Tasacion2"), QStringLiteral("Tasación 2 :"));
    Ed_Tasador2 = addField(QStringLiteral("Ed_Tasador2"), QStringLiteral("Nombre Tasador 2 :"));
    EdFecha_Tasacion2 = addDate(QStringLiteral("EdFecha_Tasacion2"), QStringLiteral("Fecha Tasación 2 :"));
    for (QLineEdit* name : {Ed_Tasador1, Ed_Tasador2}) name->setMaxLength(60);
    Ed_Tasacion1->setToolTip(QStringLiteral("En Miles de Pesos"));
    Ed_Tasacion2->setToolTip(QStringLiteral("En Miles de Pesos"));

    auto* bar = new QHBoxLayout;
    Btn_Valida_Fechas = new QPushButton(QStringLiteral("&Valida Vigencia Tasaciones"), this);
    Btn_Valida_Fechas->setObjectName(QStringLiteral("Btn_Valida_Fechas"));
    Btn_Valida_Fechas->setToolTip(QStringLiteral("Valida Vigencia Tasaciones"));
    Btn_Todas_Tasaciones = new QPushButton(QStringLiteral("&Todas las Tasaciones"), this);
    Btn_Todas_Tasaciones->setObjectName(QStringLiteral("Btn_Todas_Tasaciones"));
    Btn_Todas_Tasaciones->setToolTip(QStringLiteral("Todas las Tasaciones de la Tabla"));
    bar->addWidget(Btn_Valida_Fechas);
    bar->addWidget(Btn_Todas_Tasaciones);
    bar->addStretch();
    if (auto* box = qobject_cast<QBoxLayout*>(layout())) box->addLayout(bar);
    connect(Btn_Valida_Fechas, &QPushButton::clicked, this, &TFrmTasacionBRaiz::validateDates);
    connect(Btn_Todas_Tasaciones, &QPushButton::clicked, this, &TFrmTasacionBRaiz::exportAll);
}

TFrm_Meses_Tasacion::TFrm_Meses_Tasacion(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Frm_Meses_Tasacion"));
    setWindowTitle(QStringLiteral("Cantidad de Meses Para Tasaciones"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Cantidad de Meses para Validacion de Fechas de Tasacion "), this));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Mayor a"), this));
    Ed_Meses = new QLineEdit(QStringLiteral("22"), this);
    Ed_Meses->setObjectName(QStringLiteral("Ed_Meses"));
    session::fields::makeNumber(Ed_Meses, QStringLiteral("Cantidad de Meses"),
                                QStringLiteral("Cantidad de Meses Incorrecta"));
    row->addWidget(Ed_Meses);
    row->addWidget(new QLabel(QStringLiteral("Meses"), this));
    layout->addLayout(row);
    BitBtn1 = new QPushButton(QStringLiteral("Aceptar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    layout->addWidget(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TFrmTasacionBRaiz::exportAll() {
    exportQuery(QStringLiteral("SELECT * FROM YQ_SUP_BRAIZ_TAS"), {},
                exportText() + QStringLiteral(" para Todos los Roles"));
}

void TFrmTasacionBRaiz::validateDates() {
    double meses = 22;
    {
        TFrm_Meses_Tasacion dialog(this);
        if (session::execModal(dialog) != QDialog::Accepted) return;
        // A count that is no number is refused rather than read as 0 (every appraisal "old").
        if (!session::fields::checkField(dialog.Ed_Meses, windowTitle()))
            return;
        if (!session::fields::isBlank(dialog.Ed_Meses))
            meses = session::fields::numberOf(dialog.Ed_Meses).value_or(meses);
    }
    try {
        core::Database& db = dmBaseDatos().Conexion_BaseDatos;
        const TDateTime hoy = core::DateOf(DM_Comun().fecha_hora_Servidor());
        const QString months = db.dialect().monthsBetween(QStringLiteral("a.Fecha_Desde"), QStringLiteral(":hoy1"));
        const QString sql = QStringLiteral(
            "SELECT a.Rol, a.Fecha_Desde_Master, a.Fecha_Desde AS Fecha_Desde_Tasacion, :hoy0 AS Fecha_a_Comparar,"
            " %1 AS Meses FROM YQ_SUP_BRAIZ_TAS a"
            " WHERE a.Fecha_Desde = (SELECT MAX(t.Fecha_Desde) FROM YQ_SUP_BRAIZ_TAS t WHERE t.Rol = a.Rol"
            "                        AND t.Fecha_Desde_Master = a.Fecha_Desde_Master AND t.Fecha_Desde <= :hoy2)"
            " AND %2 > :meses"
            " AND EXISTS (SELECT 1 FROM YQ_SUP_BRAIZ b WHERE b.Rol = a.Rol AND b.Fecha_Desde = a.Fecha_Desde_Master"
            "             AND (b.Fecha_Hasta IS NULL OR b.Fecha_Hasta >= :hoy3))"
            " ORDER BY a.Rol, a.Fecha_Desde_Master")
                                .arg(months, db.dialect().monthsBetween(QStringLiteral("a.Fecha_Desde"),
                                                                        QStringLiteral(":hoy4")));
        const QVariant day(core::ToQDate(hoy));
        exportQuery(sql,
                    {{QStringLiteral(":hoy0"), day}, {QStringLiteral(":hoy1"), day}, {QStringLiteral(":hoy2"), day},
                     {QStringLiteral(":hoy3"), day}, {QStringLiteral(":hoy4"), day}, {QStringLiteral(":meses"), meses}},
                    QStringLiteral("Validacion Fechas de Tasaciones"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmTasacionBRaiz::exportRows() {
    if (ownerRecord().rol.isEmpty()) return;
    exportQuery(QStringLiteral("SELECT * FROM YQ_SUP_BRAIZ_TAS WHERE Rol = :rol"), {{QStringLiteral(":rol"), ownerRecord().rol}},
                exportText() + QStringLiteral(" para Rol: ") + ownerRecord().rol);
}

bool TFrmTasacionBRaiz::checkSave() {
    if (fieldDate(edFecha_Desde) == core::kNullDate) return false;
    if (fieldAmount(Ed_Tasacion1) != 0 && Ed_Tasador1->text().trimmed().isEmpty())
        return refuse(windowTitle(), QStringLiteral(" Debe Ingresar Tasador 1"), Ed_Tasador1);
    if (fieldAmount(Ed_Tasacion2) != 0 && Ed_Tasador2->text().trimmed().isEmpty())
        return refuse(windowTitle(), QStringLiteral(" Debe Ingresar Tasador 2"), Ed_Tasador2);
    return true;
}

session::reg::Condition TFrmTasacionBRaiz::keyCondition() const {
    session::reg::Condition key = periodCondition(ownerRecord(), QStringLiteral("Fecha_Desde_Master"));
    key.equalsDay(QStringLiteral("Fecha_Desde"), fieldDate(edFecha_Desde));
    return key;
}

void TFrmTasacionBRaiz::insert(core::Database& db) {
    const TDateTime hasta = fieldDate(EdFecha_Hasta);
    const bool withEnd = hasta != core::kNullDate;
    core::Query q = db.query();
    q.prepare(QStringLiteral("INSERT INTO YQ_SUP_BRAIZ_TAS (Cartera, Rol, Fecha_Desde, %1Tasacion_1, Tasacion_2,"
                             " Nombre_Tasador_1, Nombre_Tasador_2, Fecha_Tasacion_1, Fecha_Tasacion_2, Fecha_Desde_Master)"
                             " VALUES (:c, :r, :d, %2:t1, :t2, :n1, :n2, :f1, :f2, :m)")
                  .arg(withEnd ? QStringLiteral("Fecha_Hasta, ") : QString(),
                       withEnd ? QStringLiteral(":h, ") : QString()));
    q.bind(QStringLiteral(":c"), ownerRecord().cartera);
    q.bind(QStringLiteral(":r"), ownerRecord().rol);
    q.bindDate(QStringLiteral(":d"), fieldDate(edFecha_Desde));
    if (withEnd) q.bindDate(QStringLiteral(":h"), hasta);
    q.bind(QStringLiteral(":t1"), fieldAmount(Ed_Tasacion1));
    q.bind(QStringLiteral(":t2"), fieldAmount(Ed_Tasacion2));
    q.bind(QStringLiteral(":n1"), Ed_Tasador1->text().trimmed().toUpper());
    q.bind(QStringLiteral(":n2"), Ed_Tasador2->text().trimmed().toUpper());
    q.bindDate(QStringLiteral(":f1"), fieldDate(edFecha_Tasacion1));
    q.bindDate(QStringLiteral(":f2"), fieldDate(EdFecha_Tasacion2));
    q.bindDate(QStringLiteral(":m"), ownerRecord().fechaDesde);
    q.exec();
}

QString TFrmTasacionBRaiz::searchColumns() const {
    return QStringLiteral("Fecha_Desde AS \"Fecha Desde\", Fecha_Hasta AS \"Fecha Hasta\", Tasacion_1 AS \"Tasación 1\","
                          " Tasacion_2 AS \"Tasación 2\", Nombre_Tasador_1, Nombre_Tasador_2, Fecha_Tasacion_1,"
                          " Fecha_Tasacion_2");
}

QStringList TFrmTasacionBRaiz::searchDateColumns() const {
    return {QStringLiteral("Fecha Desde"), QStringLiteral("Fecha Hasta"), QStringLiteral("Fecha_Tasacion_1"),
            QStringLiteral("Fecha_Tasacion_2")};
}

session::reg::Condition TFrmTasacionBRaiz::searchCondition() const {
    return periodCondition(ownerRecord(), QStringLiteral("Fecha_Desde_Master"));
}

void TFrmTasacionBRaiz::fillFound(const QVariantList& row) {
    edFecha_Desde->setText(shownDate(row.value(0)));
    EdFecha_Hasta->setText(shownDate(row.value(1)));
    showAmount(Ed_Tasacion1, row.value(2).toDouble());
    showAmount(Ed_Tasacion2, row.value(3).toDouble());
    Ed_Tasador1->setText(row.value(4).toString().trimmed());
    Ed_Tasador2->setText(row.value(5).toString().trimmed());
    edFecha_Tasacion1->setText(shownDate(row.value(6)));
    EdFecha_Tasacion2->setText(shownDate(row.value(7)));
}

reports::FileLoadWindow* TFrmTasacionBRaiz::createLoad() {
    return new TFrmCargaTasacionBZCSV(this);
}

}  // namespace real_estate
