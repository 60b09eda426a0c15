#include "circular1835/other_investments/TfrmArchivoInversiones1835.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "reports/export/TemplateFile.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Ayuda_Monedas.h"
#include "session/lookups/DM_Carteras.h"
#include "session/lookups/DM_Codigos_generales.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/lookups/DM_Paises.h"

namespace circular1835::other_investments {

namespace {

// The fields of a line in their order (the template's titles).
const char* const kTitles[] = {"EMPRESA",
                               "CARTERA ",
                               "CODIGO INVERSION ",
                               "TIPO INVERSION ",
                               "TIPO INSTRUMENTO ",
                               "UNIDAD MONEDA ",
                               "ITEM ORDEN ",
                               "NEMOTECNICO ",
                               "PAIS ",
                               "FECHA PROCESO ",
                               "COSTO ACUMULADO ",
                               "DEPRECIACION ACUMULADO ",
                               "PROVISION VOLUNTARIA ",
                               "VALOR FINAL ",
                               "PROHIBICION ",
                               "CLASIFICACION RIESGO ",
                               "CUSTODIA ",
                               "SUSCEPTIBLE A CUSTODIA ",
                               "VALOR MERCADO ",
                               "TRANSACCION ",
                               "METODO VALORIZACION ",
                               "MODELO VALORIZACION ",
                               "MODELO PROPIO DETERIORO ",
                               "FECHA INFORME ",
                               "DESCRIPCION ACTIVOS ",
                               "CLASIFICACION RIESGO PAIS ",
                               "TIPO ACTIVO ",
                               "REGULADOR ",
                               "CRITERIO VALORIZACION ",
                               "COLIGADA FILIAL INMOB. "};
constexpr int kFieldCount = static_cast<int>(std::size(kTitles));

enum Field {
    Empresa, Cartera, CodigoInversion, TipoInversion, TipoInstrumento, UnidadMoneda, ItemOrden, Nemotecnico, Pais,
    FechaProceso, CostoAcumulado, Depreciacion, ProvisionVoluntaria, ValorFinal, Prohibicion, ClasificacionRiesgo,
    Custodia, Susceptible, ValorMercado, Transaccion, MetodoValorizacion, ModeloValorizacion, ModeloPropio,
    FechaInforme, DescripcionActivos, ClasifRiesgoPais, TipoActivo, Regulador, CriterioValorizacion, Coligada
};

// The texts the register stores without a check, each cut to its column.
struct TextColumn {
    Field field;
    const char* column;
    int width;
};
const TextColumn kDetailTexts[] = {
    {Nemotecnico, "NEMOTECNICO", 30},
    {MetodoValorizacion, "METOD_CLASIF_VALORIZ_EEFF", 6},
    {ModeloValorizacion, "MODELO_VALORACION", 4},
    {ModeloPropio, "MODELO_PROPIO_DETERIORO", 2},
    {DescripcionActivos, "DESCRIPCION_ACTIVOS", 100},
    {ClasifRiesgoPais, "CLASIF_RIESGO_PAIS", 4},
    {TipoActivo, "TIPO_ACTIVO", 60},
    {Regulador, "REGULADOR", 40},
    {CriterioValorizacion, "CRITERIO_VALORIZACION", 2},
};

// The amounts, with the start of their error row's module and their error.
struct AmountField {
    Field field;
    const char* column;
    const char* module;
    const char* error;
};
const AmountField kAmounts[] = {
    {CostoAcumulado, "COSTO_ACUMULADO", "Lectura Costo Acumulado ( Línea ", " Datos Incorrectos Costo Acumulado"},
    {Depreciacion, "DEPRECIACION_ACUM", "Lectura Depreciacion Acumulada ( Línea ",
     " Datos Incorrectos Depreciacion Acumulada"},
    {ProvisionVoluntaria, "PROVISION_VOLUNTARIA", "Lectura Provision Voluntaria ( Línea ",
     " Datos Incorrectos Provision Voluntaria"},
    {ValorFinal, "VALOR_FINAL", "Lectura Valor Final ( Línea ", " Datos Incorrectos Valor Final"},
    {ValorMercado, "VALOR_MERCADO", "Lectura Valor Mercado ( Línea ", " Datos Incorrectos Valor Mercado"},
};
const QString kThousands =
    QStringLiteral(", Revise que este y otros valores numericos, NO contengan formatos con separador de miles ");

bool inList(const QString& list, const QString& code) {
    QString descripcion;
    bool found = false;
    DM_Codigos_generales().Leer_Codigo_General(list, code, descripcion, found);
    return found;
}

std::optional<double> amountOf(const QString& text) {
    try {
        return DM_Comun().Convierte_a_punto(text);
    } catch (const NumberConversionError&) {
        return std::nullopt;
    }
}

// A date written day, month and year at positions 1-2, 4-5 and 7-10.
std::optional<TDateTime> dateOf(const QString& text) {
    const TDateTime date = reports::fileDate(text, true);
    if (date == core::kNullDate) return std::nullopt;
    return date;
}

}  // namespace

TfrmArchivoInversiones1835::TfrmArchivoInversiones1835(QWidget* parent)
    : FileLoadWindow(QStringLiteral("Nombre Archivo a Cargar"), parent, 60, Forms::SeparatedOnly) {
    setObjectName(QStringLiteral("frmArchivoInversiones1835"));
    nameControls("BTN_Cargar", "", "Btn_Estructura", "", "BTN_Salir");
    FilenameEdit1->setObjectName(QStringLiteral("FilenameEdit"));
    Lbl_Proceso->setObjectName(QStringLiteral("Lbl_Registro"));
    Label2->setObjectName(QStringLiteral("Label1"));
    Btn_Carga_Csv->setText(QStringLiteral("Cargar"));
    Btn_Carga_Csv->setToolTip(QStringLiteral("Cargar Datos desde un Archivo"));
    Btn_Estru_Csv->setText(QStringLiteral("Estructura "));
    Btn_Estru_Csv->setToolTip(QStringLiteral("Estructura de Archivo"));
    useModuleErrors(QStringLiteral("ERRORES EN LECTURA DE OTRAS IVERSIONES"));
    finishedTitle = QStringLiteral("Lectura");
}

QString TfrmArchivoInversiones1835::progressText(int number, int) const {
    return QStringLiteral("Registros Procesados :  %1").arg(number);
}

bool TfrmArchivoInversiones1835::acceptsFile(const QString& fileName) {
    QString name = fileName.trimmed();
    if (name.isEmpty()) {
        core::ui().error(QStringLiteral("ERROR"), QStringLiteral("Debe ingresar Archivo de Lectura"));
        FilenameEdit1->setFocus();
        return false;
    }
    if (name.startsWith(QLatin1Char('"'))) name.remove(0, 1);
    if (name.endsWith(QLatin1Char('"'))) name.chop(1);
    FilenameEdit1->setText(name);
    if (!QFileInfo(name).isFile()) {
        core::ui().error(QStringLiteral("ERROR"), QStringLiteral("Archivo de Lectura no Existe"));
        FilenameEdit1->setFocus();
        return false;
    }
    return true;
}

QStringList TfrmArchivoInversiones1835::separatedTemplate(const QString& separator) const {
    QStringList titles;
    for (const char* t : kTitles) titles << QString::fromLatin1(t);
    const QStringList example{
        QStringLiteral("VIDA"), QStringLiteral("OTROS7"), QStringLiteral("CT"), QStringLiteral("AFROIND"),
        QStringLiteral("CLP"), QStringLiteral("1"), QStringLiteral("OTROS7-A"), QStringLiteral("CL"),
        QStringLiteral("31/01/2024"), QStringLiteral("2512.25"), QStringLiteral("16420"), QStringLiteral("1425.36"),
        QStringLiteral("25254"), QStringLiteral("N"), QStringLiteral("S/C"), QStringLiteral("CIA"), QStringLiteral("N"),
        QStringLiteral("5241.36"), QStringLiteral("C"), QStringLiteral("VR"), QStringLiteral("NO"), QStringLiteral("NO"),
        QStringLiteral("30/06/2022"), QStringLiteral("Derechos en sociedad de apoyo"), QStringLiteral("AA-"),
        QStringLiteral("Derechos sociales"), QStringLiteral("Sociedad Emisora S.A."), QStringLiteral("CA"),
        QStringLiteral("S")};
    QStringList sample{DM_Variables_Menu().sEmpresa_Usuario};
    for (const QString& value : example) sample << value + QLatin1Char(' ');
    return {titles.join(separator), sample.join(separator)};
}

void TfrmArchivoInversiones1835::loadLine(const Line& line) {
    QStringList f = line.fields.mid(0, kFieldCount);
    while (f.size() < kFieldCount) f << QString();
    for (QString& value : f) value = value.trimmed();
    const auto refuse = [&](const QString& module, const QString& error) {
        addModuleError(module + QString::number(line.number) + QLatin1Char(')'), error);
    };
    const QString b6 = QStringLiteral("Lectura Archivo B6 ( Línea ");

    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    if (f[Empresa] != empresa.trimmed()) return refuse(b6, QStringLiteral(" Datos Incorrectos Empresa "));
    QString descripcion, cliente, monedaCartera, prorrateo;
    bool found = false;
    DM_Carteras().Leer_Cartera(f[Empresa], f[Cartera], descripcion, cliente, monedaCartera, prorrateo, found);
    if (!found) return refuse(b6, QStringLiteral(" Datos Incorrectos Cartera "));
    if (!inList(QStringLiteral("TIPINVER2"), f[TipoInversion]))
        return refuse(b6, QStringLiteral(" Datos Incorrectos Tipo de Inversion "));
    if (!DM_Ayuda_Monedas().Existe_moneda(f[UnidadMoneda], QStringLiteral("M")) &&
        !DM_Ayuda_Monedas().Existe_moneda(f[UnidadMoneda], QStringLiteral("I")))
        return refuse(b6, QStringLiteral(" Datos Incorrectos Unidad Monetaria No Existe "));
    // The order item is a whole number; the template's own example carries a blank after it.
    bool whole = false;
    const qlonglong itemOrden = f[ItemOrden].toLongLong(&whole);
    if (!whole)
        return refuse(QStringLiteral("Lectura Item Orden ( Línea "), QStringLiteral(" Datos Incorrectos Item Orden "));
    if (!f[Pais].isEmpty()) {
        QString pais;
        DM_Paises().Leer_Descripcion_Pais(f[Pais], found, pais);
        if (!found) return refuse(b6, QStringLiteral(" Datos Incorrectos No Existe Pais "));
    }
    const std::optional<TDateTime> fecha = dateOf(f[FechaProceso]);
    if (!fecha)
        return refuse(QStringLiteral("Lectura Fecha Proceso ( Línea "),
                      QStringLiteral(" Datos Incorrectos Fecha Proceso "));

    std::optional<double> amounts[std::size(kAmounts)];
    const auto readAmount = [&](int i) {
        amounts[i] = amountOf(f[kAmounts[i].field]);
        if (!amounts[i])
            refuse(QString::fromUtf8(kAmounts[i].module), QString::fromUtf8(kAmounts[i].error) + kThousands);
        return amounts[i].has_value();
    };
    for (int i = 0; i < 4; ++i)
        if (!readAmount(i)) return;
    if (!f[Prohibicion].isEmpty() && !inList(QStringLiteral("SIONO"), f[Prohibicion]))
        return refuse(QStringLiteral("Lectura Prohibicion ( Línea "),
                      QStringLiteral(" Datos Incorrectos Prohibicion, No existe codigo "));
    if (!f[ClasificacionRiesgo].isEmpty() && !inList(QStringLiteral("SERIES"), f[ClasificacionRiesgo]))
        return refuse(QStringLiteral("Lectura Clasificacion de Riesgo ( Línea "),
                      QStringLiteral(" Datos Incorrectos Clasificacion de Riesgo, No existe codigo "));

    // The custodian: an identity when given; its supervisor code itself ("DCV", "CIA") or its
    // equivalence at the line's date, of at most three characters; and a name.
    const QString custodia = f[Custodia];
    const QString lecturaCustodia = QStringLiteral("Lectura Custodia ( Línea ");
    QString razonSocial;
    if (!custodia.isEmpty()) {
        QString fantasia, nombres, credencial;
        DM_Identidad_Direccion().Leer_Identidad(custodia, QString(), razonSocial, fantasia, nombres, credencial, found);
        if (!found)
            return refuse(lecturaCustodia,
                          QStringLiteral(" Datos Incorrectos Custodia, No existe codigo en Identidades "));
    }
    QString custodiaInv;
    if (custodia == QLatin1String("DCV") || custodia == QLatin1String("CIA")) {
        custodiaInv = custodia;
    } else {
        const QString key = QStringLiteral("Codigo Objeto : CUSTODIA, Codigo Proceso : SVS-1835, Codigo Sistema :");
        DM_ComunInversiones().Busca_Equivalencia(QStringLiteral("SVS-1835"), QStringLiteral("CUSTODIA"), custodia, *fecha,
                                                 custodiaInv);
        custodiaInv = custodiaInv.trimmed();
        if (custodiaInv.size() > 3)
            return refuse(lecturaCustodia,
                          QStringLiteral(" Datos Incorrectos Custodia de Inversion, Equivalencia es mayor a tres"
                                         " caracteres para  ") + key + custodia);
        if (custodiaInv.isEmpty())
            return refuse(lecturaCustodia,
                          QStringLiteral(" Datos Incorrectos Custodia de Inversion, Debe crear Equivalencia para ") +
                              key + custodia);
    }
    razonSocial = razonSocial.trimmed();
    if (!custodia.isEmpty() && razonSocial.isEmpty())
        return refuse(QStringLiteral("Lectura Razon social ( Línea "),
                      QStringLiteral(" Datos Incorrectos Razon Social para Custodia ") + custodia);

    if (!f[Susceptible].isEmpty() && !inList(QStringLiteral("SIONO"), f[Susceptible]))
        return refuse(QStringLiteral("Lectura Susceptibles de Custodia ( Línea "),
                      QStringLiteral(" Datos Incorrectos Susceptibles de Custodia"));
    if (!readAmount(4)) return;
    if (!f[Transaccion].isEmpty()) {
        QString relacion, sistema, descripcionTransaccion, titulo, mensaje;
        if (!DM_Comun().Datos_Transaccion(f[Transaccion], relacion, sistema, descripcionTransaccion, titulo, mensaje))
            return refuse(QStringLiteral("Lectura Transaccion ( Línea "),
                          QStringLiteral(" Datos Incorrectos Transaccion, No existe codigo"));
    }
    // No report date is the day the register keeps for none (31/12/1899).
    std::optional<TDateTime> fechaInforme = TDateTime(1);
    if (!f[FechaInforme].isEmpty()) fechaInforme = dateOf(f[FechaInforme]);
    if (!fechaInforme)
        return refuse(QStringLiteral("Lectura Fecha Informe ( Línea "),
                      QStringLiteral(" Datos Incorrectos Fecha Informe "));
    if (!f[Coligada].isEmpty() && !inList(QStringLiteral("SIONO"), f[Coligada]))
        return refuse(QStringLiteral("Lectura Coligada Filial Inmob. ( Línea "),
                      QStringLiteral(" Datos Incorrectos Coligada Filial Inmob."));

    writeRow([&](core::Database& db) {
        const auto bindKey = [&](core::Query& q) {
            q.bind(QStringLiteral(":empresa"), f[Empresa]);
            q.bind(QStringLiteral(":cartera"), f[Cartera]);
            q.bind(QStringLiteral(":codigo"), f[CodigoInversion].left(20));
            q.bind(QStringLiteral(":tipo"), f[TipoInversion]);
            q.bind(QStringLiteral(":moneda"), f[UnidadMoneda]);
        };
        const QString keyWhere = QStringLiteral(" WHERE EMPRESA = :empresa AND CARTERA = :cartera AND CODIGO_INVERSION = :codigo"
                                                " AND TIPO_INVERSION = :tipo AND UNIDAD_MONETARIA = :moneda");
        core::Query q = db.query();
        q.prepare(QStringLiteral("DELETE FROM YQ_SUP_OTRASINV1835") + keyWhere);
        bindKey(q);
        q.exec();
        q.prepare(QStringLiteral("DELETE FROM YQ_SUP_OTRASINV_DET1835") + keyWhere +
                  QStringLiteral(" AND PAIS = :pais AND FECHA_PROCESO = :fecha"));
        bindKey(q);
        q.bind(QStringLiteral(":pais"), f[Pais]);
        q.bindDate(QStringLiteral(":fecha"), *fecha);
        q.exec();

        q.prepare(QStringLiteral("INSERT INTO YQ_SUP_OTRASINV1835 (EMPRESA, CARTERA, CODIGO_INVERSION, TIPO_INVERSION,"
                                 " TIPO_INSTRUMENTO, UNIDAD_MONETARIA, CUSTODIA, ITEM_ORDEN) VALUES (:empresa, :cartera,"
                                 " :codigo, :tipo, :instrumento, :moneda, :custodia, :item)"));
        bindKey(q);
        q.bind(QStringLiteral(":instrumento"), f[TipoInstrumento].left(10));
        q.bind(QStringLiteral(":custodia"), custodia.left(10));
        q.bind(QStringLiteral(":item"), static_cast<double>(itemOrden));
        q.exec();

        QStringList columns{QStringLiteral("EMPRESA"), QStringLiteral("CARTERA"), QStringLiteral("CODIGO_INVERSION"),
                            QStringLiteral("TIPO_INVERSION"), QStringLiteral("UNIDAD_MONETARIA"), QStringLiteral("PAIS"),
                            QStringLiteral("TIPO_INSTRUMENTO"), QStringLiteral("FECHA_PROCESO"),
                            QStringLiteral("PROHIBICION"), QStringLiteral("CLASIFICACION_RIESGO"),
                            QStringLiteral("CUSTODIA"), QStringLiteral("CUSTODIA_INV"),
                            QStringLiteral("DESCRIPCION_CUSTODIA"), QStringLiteral("SUSCEPTIBLES_DE_CUSTODIA"),
                            QStringLiteral("TRANSACCION"), QStringLiteral("FECHA_INFORME"),
                            QStringLiteral("COLIGADA_FILIAL_INMOB")};
        QStringList marks{QStringLiteral(":empresa"), QStringLiteral(":cartera"), QStringLiteral(":codigo"),
                          QStringLiteral(":tipo"), QStringLiteral(":moneda"), QStringLiteral(":pais"),
                          QStringLiteral(":instrumento"), QStringLiteral(":fecha"), QStringLiteral(":prohibicion"),
                          QStringLiteral(":clasificacion"), QStringLiteral(":custodia"), QStringLiteral(":custodiaInv"),
                          QStringLiteral(":nombreCustodia"), QStringLiteral(":susceptible"),
                          QStringLiteral(":transaccion"), QStringLiteral(":informe"), QStringLiteral(":coligada")};
        for (int i = 0; i < static_cast<int>(std::size(kAmounts)); ++i) {
            columns << QString::fromLatin1(kAmounts[i].column);
            marks << QStringLiteral(":a%1").arg(i);
        }
        for (int i = 0; i < static_cast<int>(std::size(kDetailTexts)); ++i) {
            columns << QString::fromLatin1(kDetailTexts[i].column);
            marks << QStringLiteral(":t%1").arg(i);
        }
        q.prepare(QStringLiteral("INSERT INTO YQ_SUP_OTRASINV_DET1835 (%1) VALUES (%2)")
                      .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
        bindKey(q);
        q.bind(QStringLiteral(":pais"), f[Pais]);
        q.bind(QStringLiteral(":instrumento"), f[TipoInstrumento].left(10));
        q.bindDate(QStringLiteral(":fecha"), *fecha);
        q.bind(QStringLiteral(":prohibicion"), f[Prohibicion]);
        q.bind(QStringLiteral(":clasificacion"), f[ClasificacionRiesgo]);
        q.bind(QStringLiteral(":custodia"), custodia.left(10));
        q.bind(QStringLiteral(":custodiaInv"), custodiaInv);
        // The register keeps 60 characters of the name.
        q.bind(QStringLiteral(":nombreCustodia"), razonSocial.left(60));
        q.bind(QStringLiteral(":susceptible"), f[Susceptible]);
        q.bind(QStringLiteral(":transaccion"), f[Transaccion]);
        q.bindDate(QStringLiteral(":informe"), *fechaInforme);
        q.bind(QStringLiteral(":coligada"), f[Coligada].left(1));
        for (int i = 0; i < static_cast<int>(std::size(kAmounts)); ++i) q.bind(QStringLiteral(":a%1").arg(i), *amounts[i]);
        for (int i = 0; i < static_cast<int>(std::size(kDetailTexts)); ++i)
            q.bind(QStringLiteral(":t%1").arg(i), f[kDetailTexts[i].field].left(kDetailTexts[i].width));
        q.exec();
    });
}

}  // namespace circular1835::other_investments
