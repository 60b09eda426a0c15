#include "real_estate/pages/TFrmArriendosBRaiz.h"

#include <QLineEdit>

#include "core/db/Database.h"
#include "real_estate/loads/TFrmCargaRecaudacionArriendo.h"
#include "real_estate/pages/PageSupport.h"
#include "session/register/FieldRow.h"
#include "session/register/RegisterChecks.h"

namespace real_estate {

using session::reg::fieldAmount;
using session::reg::fieldDate;
using session::reg::refuse;

namespace {

struct Figure {
    const char* column;
    const char* field;
    const char* label;
};

const Figure kFigureFields[TFrmArriendosBRaiz::kFigures] = {
    {"FACTURACION_MES", "Ed_facturacion_Mes", "Facturacion Mes"},
    {"RECAUDACION_MES_ACTUAL", "Ed_recauda_mes_actual", "Recaudacion Mes Actual"},
    {"RECAUDACION_MESES_ANTERIORES", "Ed_recauda_meses_Anteriores", "Recaudacion Meses Anteriores"},
    {"RECAUDACION_MES_TOTAL", "Ed_recauda_Total_Mes", "Recaudacion Total del Mes"},
    {"MONTO_SIN_MOROSIDAD", "Ed_Monto_sin_Morosidad", "Monto sin Morosidad"},
    {"MOROSIDAD_MENOR_A_30_DIAS", "Ed_Morosidad_menos_30_dias", "Morosidad menos a 30 Dias"},
    {"MOROSIDAD_ENTRE_30_60_DIAS", "Ed_Morosidad_entre_30_60_dias", "Morosidad entre 30 y menor a 60 Dias"},
    {"MOROSIDAD_ENTRE_60_90_DIAS", "Ed_Morosidad_entre_60_90_dias", "Morosidad entre 60 y menor a 90 Dias"},
    {"MOROSIDAD_ENTRE_90_180_DIAS", "Ed_Morosidad_entre_90_180_dias", "Morosidad entre 90 y menor a 180 Dias"},
    {"MOROSIDAD_ENTRE_180_1_ANO", "Ed_Morosidad_entre180_1_ano", "Morosidad entre 180 y menor a 1 año"},
    {"MOROSIDAD_MAYOR_A_1_2_ANOS", "Ed_Morosidad_entre_1_2_anos", "Morosidad mayor 1 año y menor a 2 años"},
    {"MOROSIDAD_MAYOR_A_2_3_ANOS", "Ed_Morosidad_entre_2_3_anos", "Morosidad mayor 2 año y menor a 3 años"},
    {"MOROSIDAD_MAYOR_A_3_4_ANOS", "Ed_Morosidad_entre_3_4_anos", "Morosidad mayor 3 año y menor a 4 años"},
    {"MOROSIDAD_MAYOR_A_4_ANOS", "Ed_Morosidad_mayor_4_anos", "Morosidad mayor a 4 años"},
    {"MOROSIDAD_TOTAL", "Ed_Morosidad_Total", "Morosidad Total"},
    {"PROVISION_INCOBRABILIDAD", "Ed_Provision_incobrabilidad", "Provision Incobrabilidad"},
    {"NUMERO_CUOTAS_VENCIDAS", "Ed_Numero_Cuotas_Vencidad", "Numero Cuotas Vencidas "},
    {"TOTAL_M2_DISPONIBLES_ARRIENDO", "Ed_Total_m2_disponible_Arriendo", "Total M2 Disponibles en Arriendo"},
    {"TOTAL_M2_EN_ARRIENDO", "Ed_Total_M2_en_Arriendo", "Total M2 en Arriendo"},
    {"TOTAL_M2_NO_ARRENDADOS", "Ed_Total_M2_no_Arrendados", "Total M2 no Arrendados"},
    {"VALOR_M2_ARRIENDO", "Ed_valor_M2_Arriendo", "Valor M2 Arriendo"},
    {"VALOR_M2_ESPERADO", "Ed_valor_M2_Esperado", "Valor M2 Esperado"}
};

}  // namespace

TFrmArriendosBRaiz::TFrmArriendosBRaiz(QWidget* parent)
    : PropertyPage(QStringLiteral("Recaudacion de Arriendos Bienes Raices"), parent) {
    setObjectName(QStringLiteral("FrmArriendosBRaiz"));
    // The rows of this page hang on the ROL and period alone.
    session::reg::showFieldRow(Ed_Cartera, false);
    Ed_Unidad = addField(QStringLiteral("Ed_Unidad"), QStringLiteral("Unidad"), true);
    Ed_Unidad->setMaxLength(30);
    Ed_fecha_Pago = addDate(QStringLiteral("Ed_fecha_Pago"), QStringLiteral("Fecha Pago"), true);
    Ed_fecha_Pago->setToolTip(QStringLiteral("Ultimo día del mes"));
    for (int i = 0; i < kFigures; ++i) {
        figures[i] = addNumber(QString::fromLatin1(kFigureFields[i].field), QString::fromUtf8(kFigureFields[i].label));
        figures[i]->setToolTip(QStringLiteral("Segun moneda de origen"));
    }
    connect(Ed_fecha_Pago, &QLineEdit::editingFinished, this, &TFrmArriendosBRaiz::toMonthEnd);
}

void TFrmArriendosBRaiz::toMonthEnd() { real_estate::toMonthEnd(Ed_fecha_Pago); }

bool TFrmArriendosBRaiz::checkSave() {
    if (fieldDate(Ed_fecha_Pago) == core::kNullDate)
        return refuse(windowTitle(), QStringLiteral("! Debe Ingresar Fecha de Pago !"), Ed_fecha_Pago);
    return true;
}

bool TFrmArriendosBRaiz::checkDelete() {
    if (ownerRecord().rol.isEmpty()) return refuse(windowTitle(), QStringLiteral("! Rol Incorrecto !"));
    return true;
}

session::reg::Condition TFrmArriendosBRaiz::keyCondition() const {
    session::reg::Condition key = periodCondition(ownerRecord(), QStringLiteral("FECHA_DESDE"), false);
    key.equalsDay(QStringLiteral("FECHA_PAGO"), fieldDate(Ed_fecha_Pago));
    // A month entered without a unit stands for every unit of that month.
    if (!Ed_Unidad->text().trimmed().isEmpty()) key.equals(QStringLiteral("UNIDAD"), Ed_Unidad->text().trimmed());
    return key;
}

void TFrmArriendosBRaiz::insert(core::Database& db) {
    QStringList columns{QStringLiteral("ROL"), QStringLiteral("FECHA_DESDE"), QStringLiteral("UNIDAD"),
                        QStringLiteral("FECHA_PAGO")};
    QStringList marks{QStringLiteral(":rol"), QStringLiteral(":desde"), QStringLiteral(":unidad"), QStringLiteral(":pago")};
    for (int i = 0; i < kFigures; ++i) {
        columns << QString::fromLatin1(kFigureFields[i].column);
        marks << QStringLiteral(":f%1").arg(i);
    }
    core::Query q = db.query();
    q.prepare(QStringLiteral("INSERT INTO YQ_SUP_BRAIZ_ARRIENDO (%1) VALUES (%2)")
                  .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    q.bind(QStringLiteral(":rol"), ownerRecord().rol);
    q.bindDate(QStringLiteral(":desde"), ownerRecord().fechaDesde);
    q.bind(QStringLiteral(":unidad"), Ed_Unidad->text().trimmed().left(30));
    q.bindDate(QStringLiteral(":pago"), fieldDate(Ed_fecha_Pago));
    for (int i = 0; i < kFigures; ++i) q.bind(QStringLiteral(":f%1").arg(i), fieldAmount(figures[i]));
    q.exec();
}

QString TFrmArriendosBRaiz::searchColumns() const {
    QString columns = QStringLiteral("UNIDAD AS Unidad, FECHA_PAGO AS \"Fecha Pago\", FACTURACION_MES AS \"Facturacion Mes\"");
    for (int i = 1; i < kFigures; ++i) columns += QStringLiteral(", ") + QString::fromLatin1(kFigureFields[i].column);
    return columns;
}

session::reg::Condition TFrmArriendosBRaiz::searchCondition() const {
    return periodCondition(ownerRecord(), QStringLiteral("FECHA_DESDE"), false);
}

void TFrmArriendosBRaiz::fillFound(const QVariantList& row) {
    Ed_Unidad->setText(row.value(0).toString().trimmed());
    Ed_fecha_Pago->setText(shownDate(row.value(1)));
    for (int i = 0; i < kFigures; ++i) showAmount(figures[i], row.value(i + 2).toDouble());
}

reports::FileLoadWindow* TFrmArriendosBRaiz::createLoad() {
    auto* load = new TFrmCargaRecaudacionArriendo(this);
    load->sCartera_Registro = ownerRecord().cartera;
    return load;
}

}  // namespace real_estate
