#include "circular1835/b12_b14/TFrmCargaB14.h"

#include <QPushButton>
#include <optional>

#include "circular1835/b12_b14/B14WorkRow.h"
#include "circular1835/b12_b14/LoadFieldReading.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Carteras.h"
#include "session/lookups/DM_Codigos_generales.h"
#include "session/lookups/DM_Identidad_Direccion.h"

namespace circular1835 {

namespace {

using loads::atLine;
using loads::upperText;

const char* const kHeadings[] = {"RUT_CONTRAPARTE_NACIONAL",
                                 "DV_CONTRAPARTE_NACIONAL",
                                 "LEI_CONTRAPARTE_EXTRANJERA",
                                 "NOMBRE_CONTRAPARTE_GARANTIA",
                                 "NACIONALIDAD_CONTRAPARTE_GARANTIA",
                                 "RELACIONADO",
                                 "POSICION_COMPAÑIA",
                                 "TIPO_GARANTIA",
                                 "IDENTIFICADOR_GARANTIA",
                                 "TIPO_ACTIVO_EN_GARANTIA",
                                 "FOLIO_INSTRUMENTO_EN_GARANTIA",
                                 "ITEM_INSTRUMENTO_EN_GARANTIA",
                                 "VALOR_NOMINAL_INSTRUMENTO_EN_GARANTIA",
                                 "CODIGO_IDENTIFICACION_INSTRUMENTO_EN_GARANTIA",
                                 "MONEDA_DENOMINACION_ACTIVO_EN_GARANTIA",
                                 "CLASIFICACION_RIESGO_PAIS ",
                                 "VALOR_CONTABLE_ACTIVO_EN_GARANTIA_UM",
                                 "VALOR_CONTABLE_ACTIVO_EN_GARANTIA_MC",
                                 "VALOR_RAZONABLE_ACTIVO_EN_GARANTIA_UM",
                                 "VALOR_RAZONABLE_ACTIVO_EN_GARANTIA_MC",
                                 "CUENTA_EEFF_DE_REGISTRO_DE_LA_GARANTIA",
                                 "CARTERA",
                                 "CONTRAPARTE",
                                 "CLASIF_RIESGO"};

}  // namespace

TFrmCargaB14::TFrmCargaB14(TDateTime fecha, QWidget* parent)
    : FileLoadWindow(QStringLiteral("Carga Valores B14"), parent, 100, Forms::SeparatedOnly), dFECHA(fecha) {
    setObjectName(QStringLiteral("FrmCargaB14"));
    nameControls("Btn_Carga", "", "Btn_Estructura", "", "");
    BtnErrores->setObjectName(QStringLiteral("Btn_Errores"));
    replacesStoredRows = true;
}

QStringList TFrmCargaB14::separatedTemplate(const QString& separator) const {
    QStringList headings;
    for (const char* h : kHeadings)
        headings << QString::fromUtf8(h);
    const QStringList nacional{
        QStringLiteral("11111111"),   QStringLiteral("K"),         QString(),
        QStringLiteral("JUAN PEREZ"), QStringLiteral("CL"),        QStringLiteral("RE"),
        QStringLiteral("CG"),         QStringLiteral("MI"),        QStringLiteral("202312CG000502"),
        QStringLiteral("EFECTIVO"),   QStringLiteral("0"),         QStringLiteral("0"),
        QStringLiteral("0"),          QStringLiteral("123456789"), QStringLiteral("CLP"),
        QStringLiteral("AA-"),        QStringLiteral("9899999"),   QStringLiteral("8888888"),
        QStringLiteral("77777777"),   QStringLiteral("66666666"),  QStringLiteral("5113000"),
        QStringLiteral("VIDA"),       QStringLiteral("SAN"),       QStringLiteral("AAA")};
    const QStringList extranjera{QStringLiteral("0"),
                                 QString(),
                                 QStringLiteral("546OPKSDGR985236"),
                                 QStringLiteral("BANCO EXTRANJERO SA"),
                                 QStringLiteral("AR"),
                                 QStringLiteral("NR"),
                                 QStringLiteral("RG"),
                                 QStringLiteral("MV"),
                                 QStringLiteral("202312CG000501"),
                                 QStringLiteral("OTRO"),
                                 QStringLiteral("308097"),
                                 QStringLiteral("25"),
                                 QStringLiteral("999988"),
                                 QStringLiteral("889988"),
                                 QStringLiteral("USD"),
                                 QStringLiteral("BB+"),
                                 QStringLiteral("6547789"),
                                 QStringLiteral("321456"),
                                 QStringLiteral("987456"),
                                 QStringLiteral("321789"),
                                 QStringLiteral("5113000\""),
                                 QStringLiteral("VIDA"),
                                 QStringLiteral("BANCOEXT"),
                                 QStringLiteral("AA+")};
    return {headings.join(separator), nacional.join(separator), extranjera.join(separator)};
}

void TFrmCargaB14::beforeLines(bool) {
    // Every line stored goes under this date, so the date goes only with a line stored (the run
    // undoes a file without one); deleted ahead of the lines, as the duplicate check reads the table.
    core::Query del = dmBaseDatos().Conexion_BaseDatos.query();
    del.prepare(
        QStringLiteral("DELETE FROM YQ_SUP_1835_B14 WHERE EMPRESA = :empresa AND FECHA_PROCESO = :fecha"
                       " AND ORIGEN = 'CARGA'"));
    del.bind(QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario.left(10));
    del.bindDate(QStringLiteral(":fecha"), core::DateOf(dFECHA));
    del.exec();
}

void TFrmCargaB14::loadLine(const Line& line) {
    const QStringList& f = line.fields;
    const auto field = [&](int n) { return f.value(n - 1).trimmed(); };
    const auto refuse = [&](const QString& message) {
        Inserta_Errores(atLine(message, line.number).left(100));
    };
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario.left(10);

    if (field(1).isEmpty())
        return refuse(QStringLiteral("Datos en blanco, Linea de archivo: "));
    const std::optional<double> rut = loads::plainNumber(field(1));
    if (!rut)
        return refuse(QStringLiteral("Rut Contraparte Nacional no es Numerico, Linea de archivo: "));
    const std::pair<int, const char*> required[] = {
        {4, "Nombre Contraparte Garantia  no puede se Blanco, Linea de archivo: "},
        {5, "Nacion Contraparte Garantia  no puede se Blanco, Linea de archivo: "},
        {6, "Relacion con Compañia no puede se Blanco, Linea de archivo: "},
        {7, "Posicion Compañia no puede se Blanco, Linea de archivo: "},
        {8, "Tipo de Garantia no puede se Blanco, Linea de archivo: "},
    };
    for (const auto& [n, message] : required)
        if (field(n).isEmpty())
            return refuse(QString::fromUtf8(message));
    if (upperText(field(8)) == QLatin1String("MI") && field(9).isEmpty())
        return refuse(QStringLiteral(
            "Por el Tipo de Garantia, Identificador de garantia  no puede se Blanco, Linea de archivo: "));
    const std::optional<double> folio = loads::plainNumber(field(11), session::reg::kFolioNumber);
    if (!folio)
        return refuse(QStringLiteral("Valor Folio Instrumento Garantia no es Numerico, Linea de archivo: "));
    const std::optional<double> item = loads::plainNumber(field(12));
    if (!item)
        return refuse(QStringLiteral("Valor Item Instrumento Garantia no es Numerico, Linea de archivo: "));
    const std::optional<double> nominal = loads::amount(field(13));
    if (!nominal)
        return refuse(
            QStringLiteral("Valor Nominal Instrumento en Garantia no es Numerico, Linea de archivo: "));
    if (field(15).isEmpty())
        return refuse(QStringLiteral(
            "Moneda Denominacion de Activo en Garantia no puede ser Blanco, Linea de archivo: "));
    if (field(16).isEmpty())
        return refuse(QStringLiteral("Clasificacion Riesgo Pais no puede ser Blanco, Linea de archivo: "));
    const std::pair<int, const char*> amounts[] = {
        {17, "Valor Contable Activo garantia UM no es Numerico, Linea de archivo: "},
        {18, "Valor Contable Activo en garantia MC no es Numerico, Linea de archivo: "},
        {19, "Valor Razonable Activo en Garantia UM no es Numerico, Linea de archivo: "},
        {20, "Valor Razonable Activo en Garantia MC no es Numerico, Linea de archivo: "},
    };
    double valores[4] = {};
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> v = loads::amount(field(amounts[i].first));
        if (!v)
            return refuse(QString::fromLatin1(amounts[i].second));
        valores[i] = *v;
    }
    const std::optional<double> cuenta = loads::plainNumber(field(21));
    if (!cuenta)
        return refuse(
            QStringLiteral("valor Cuenta EEFF Registro Garantia no es Numerico, Linea de archivo: "));
    const QString cartera = upperText(field(22)).left(10);
    if (cartera.isEmpty())
        return refuse(QStringLiteral("Cartera no puede ser Blanco, Linea de archivo: "));
    QString descripcion, cliente, moneda, prorrateo;
    bool found = false;
    DM_Carteras().Leer_Cartera(empresa, cartera, descripcion, cliente, moneda, prorrateo, found);
    if (!found)
        return refuse(QStringLiteral("Cartera No pertenece a Empresa, Linea de archivo: "));
    const QString contraparte = upperText(field(23));
    if (!contraparte.isEmpty()) {
        QString razon, fantasia, nombres, credencial;
        DM_Identidad_Direccion().Leer_Identidad(contraparte, QStringLiteral("J"), razon, fantasia, nombres,
                                                credencial, found);
        if (!found)
            return refuse(QStringLiteral("Contraparte no Existe, Linea de archivo: "));
    }
    const QString clasificacion = upperText(field(24));
    if (!clasificacion.isEmpty()) {
        DM_Codigos_generales().Leer_Codigo_General(QStringLiteral("SERIES"), clasificacion, descripcion,
                                                   found);
        if (!found)
            return refuse(QStringLiteral("Clasificacion de Riesgo no Existe, Linea de archivo: "));
    }

    B14WorkRow row;
    row.EMPRESA = empresa;
    row.CARTERA = cartera;
    row.FECHA_PROCESO = core::DateOf(dFECHA);
    row.RUT_CONTRAPARTE_NACIONAL = *rut;
    row.DV_CONTRAPARTE_NACIONAL = upperText(field(2)).left(1);
    row.LEI_CONTRAPARTE_EXTRANJERA = upperText(field(3));
    row.NOMBRE_CONTRAPARTE_GARANTIA = upperText(field(4));
    row.NACION_CONTRAPARTE_GARANTIA = upperText(field(5));
    row.RELACIONADO = upperText(field(6));
    row.POSICION_COMPANIA = upperText(field(7));
    row.TIPO_GARANTIA = upperText(field(8));
    row.IDENTIFICADOR_GARANTIA = upperText(field(9));
    row.TIPO_ACTIVO_EN_GARANTIA = upperText(field(10));
    row.FOLIO_INSTRU_GARANTIA = *folio;
    row.ITEM_INSTRU_GARANTIA = *item;
    row.VALOR_NOMINAL_INSTRU_GARANTIA = *nominal;
    row.CODIGO_IDENTI_INSTRU_GARANTIA = upperText(field(14));
    row.MONEDA_DENOMI_ACTIVO_GARANTIA = upperText(field(15));
    row.CLASIF_RIESGO_PAIS = upperText(field(16));
    row.VALOR_CONTAB_ACTIVO_GARAN_UM = valores[0];
    row.VALOR_CONTAB_ACTIVO_GARAN_MC = valores[1];
    row.VALOR_RAZO_ACTIVO_GARAN_UM = valores[2];
    row.VALOR_RAZO_ACTIVO_GARAN_MC = valores[3];
    row.CUENTA_EEFF_REGISTRO_GARANTIA = *cuenta;
    row.CONTRAPARTE = contraparte;
    row.CLASIF_RIESGO = clasificacion;
    row.ORIGEN = QStringLiteral("CARGA");

    core::Query dup = dmBaseDatos().Conexion_BaseDatos.query();
    dup.prepare(QStringLiteral(
        "SELECT COUNT(*) FROM YQ_SUP_1835_B14 WHERE EMPRESA = :empresa AND FECHA_PROCESO = :fecha"
        " AND COALESCE(IDENTIFICADOR_GARANTIA, '') = :identificador AND COALESCE(TIPO_GARANTIA, '') = :tipo"
        " AND FOLIO_INSTRU_GARANTIA = :folio AND ITEM_INSTRU_GARANTIA = :item"
        " AND COALESCE(MONEDA_DENOMI_ACTIVO_GARANTIA, '') = :moneda"));
    dup.bind(QStringLiteral(":empresa"), empresa);
    dup.bindDate(QStringLiteral(":fecha"), row.FECHA_PROCESO);
    dup.bind(QStringLiteral(":identificador"), row.IDENTIFICADOR_GARANTIA.str());
    dup.bind(QStringLiteral(":tipo"), row.TIPO_GARANTIA.str());
    dup.bind(QStringLiteral(":folio"), row.FOLIO_INSTRU_GARANTIA);
    dup.bind(QStringLiteral(":item"), row.ITEM_INSTRU_GARANTIA);
    dup.bind(QStringLiteral(":moneda"), row.MONEDA_DENOMI_ACTIVO_GARANTIA.str());
    dup.exec();
    if (dup.next() && dup.asInt(0) > 0)
        return refuse(QStringLiteral("Registro  Duplicado, Codigo de Garantia: ") + field(9) +
                      QLatin1Char(' ') + field(8) + QStringLiteral(" Linea de archivo: "));
    writeRow([&](core::Database& db) {
        core::WorkTableWriter insert(db, B14WorkRow::table());
        insert.insert(row);
    });
}

}  // namespace circular1835
