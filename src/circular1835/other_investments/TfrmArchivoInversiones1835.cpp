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
    Empresa,
    Cartera,
    CodigoInversion,
    TipoInversion,
    TipoInstrumento,
    UnidadMoneda,
    ItemOrden,
    Nemotecnico,
    Pais,
    FechaProceso,
    CostoAcumulado,
    Depreciacion,
    ProvisionVoluntaria,
    ValorFinal,
    Prohibicion,
    ClasificacionRiesgo,
    Custodia,
    Susceptible,
    ValorMercado,
    Transaccion,
    MetodoValorizacion,
    ModeloValorizacion,
    ModeloPropio,
    FechaInforme,
    DescripcionActivos,
    ClasifRiesgoPais,
    TipoActivo,
    Regulador,
    CriterioValorizacion,
    Coligada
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
    {CostoAcumulado, "COSTO_ACUMULADO", "Lectura Costo Acumulado ( Línea ",
     " Datos Incorrectos Costo Acumulado"},
    {Depreciacion, "DEPRECIACION_ACUM", "Lectura Depreciacion Acumulada ( Línea ",
     " Datos Incorrectos Depreciacion Acumulada"},
    {ProvisionVoluntaria, "PROVISION_VOLUNTARIA", "Lectura Provision Voluntaria ( Línea ",
     " Datos Incorrectos Provision Voluntaria"},
    {ValorFinal, "VALOR_FINAL", "Lectura Valor Final ( Línea ", " Datos Incorrectos Valor Final"},
    {ValorMercado, "VALOR_MERCADO", "Lectura Valor Mercado ( Línea ", " Datos Incorrectos Valor Mercado"},
};
const QString kThousands = QStringLiteral(
    ", Revise que este y otros valores numericos, NO contengan formatos con separador de miles ");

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
    if (date == core::kNullDate)
        return std::nullopt;
    return date;
}

// One line's fields and what its checks read from them, for the store.
struct InvestmentLine {
    QStringList f;
    qlonglong itemOrden = 0;
    TDateTime fecha = 0;
    double amounts[std::size(kAmounts)] = {};
    QString razonSocial;  // of the custodian
    QString custodiaInv;  // the custodian as the supervisor codes it
    TDateTime fechaInforme = 0;
};

// The line's first failing check: its error row's module (the line's number follows) and error.
struct LineRefusal {
    QString module;
    QString error;
};

const QString kLecturaB6 = QStringLiteral("Lectura Archivo B6 ( Línea ");

// A code given that its list lacks.
void refuseUnlisted(const QString& code, const QString& list, const char* module, const char* error) {
    if (!code.isEmpty() && !inList(list, code))
        throw LineRefusal{QString::fromUtf8(module), QString::fromUtf8(error)};
}

void readAmount(InvestmentLine& l, int i) {
    const std::optional<double> amount = amountOf(l.f[kAmounts[i].field]);
    if (!amount)
        throw LineRefusal{QString::fromUtf8(kAmounts[i].module),
                          QString::fromUtf8(kAmounts[i].error) + kThousands};
    l.amounts[i] = *amount;
}

// The investment's keys: the user's company, its portfolio, kind, currency, order item, country and
// process date.
void checkKeys(InvestmentLine& l) {
    const QStringList& f = l.f;
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    if (f[Empresa] != empresa.trimmed())
        throw LineRefusal{kLecturaB6, QStringLiteral(" Datos Incorrectos Empresa ")};
    QString descripcion, cliente, monedaCartera, prorrateo;
    bool found = false;
    DM_Carteras().Leer_Cartera(f[Empresa], f[Cartera], descripcion, cliente, monedaCartera, prorrateo, found);
    if (!found)
        throw LineRefusal{kLecturaB6, QStringLiteral(" Datos Incorrectos Cartera ")};
    if (!inList(QStringLiteral("TIPINVER2"), f[TipoInversion]))
        throw LineRefusal{kLecturaB6, QStringLiteral(" Datos Incorrectos Tipo de Inversion ")};
    if (!DM_Ayuda_Monedas().Existe_moneda(f[UnidadMoneda], QStringLiteral("M")) &&
        !DM_Ayuda_Monedas().Existe_moneda(f[UnidadMoneda], QStringLiteral("I")))
        throw LineRefusal{kLecturaB6, QStringLiteral(" Datos Incorrectos Unidad Monetaria No Existe ")};
    // The order item is a whole number; the template's own example carries a blank after it.
    bool whole = false;
    l.itemOrden = f[ItemOrden].toLongLong(&whole);
    if (!whole)
        throw LineRefusal{QStringLiteral("Lectura Item Orden ( Línea "),
                          QStringLiteral(" Datos Incorrectos Item Orden ")};
    if (!f[Pais].isEmpty()) {
        QString pais;
        DM_Paises().Leer_Descripcion_Pais(f[Pais], found, pais);
        if (!found)
            throw LineRefusal{kLecturaB6, QStringLiteral(" Datos Incorrectos No Existe Pais ")};
    }
    const std::optional<TDateTime> fecha = dateOf(f[FechaProceso]);
    if (!fecha)
        throw LineRefusal{QStringLiteral("Lectura Fecha Proceso ( Línea "),
                          QStringLiteral(" Datos Incorrectos Fecha Proceso ")};
    l.fecha = *fecha;
}

// The book amounts, then the prohibition and risk class codes.
void checkAmountsAndClasses(InvestmentLine& l) {
    for (int i = 0; i < 4; ++i)
        readAmount(l, i);
    refuseUnlisted(l.f[Prohibicion], QStringLiteral("SIONO"), "Lectura Prohibicion ( Línea ",
                   " Datos Incorrectos Prohibicion, No existe codigo ");
    refuseUnlisted(l.f[ClasificacionRiesgo], QStringLiteral("SERIES"),
                   "Lectura Clasificacion de Riesgo ( Línea ",
                   " Datos Incorrectos Clasificacion de Riesgo, No existe codigo ");
}

// The custodian: an identity when given; its supervisor code itself ("DCV", "CIA") or its
// equivalence at the line's date, of at most three characters; and a name.
void checkCustodian(InvestmentLine& l) {
    const QString custodia = l.f[Custodia];
    const QString lecturaCustodia = QStringLiteral("Lectura Custodia ( Línea ");
    if (!custodia.isEmpty()) {
        QString fantasia, nombres, credencial;
        bool found = false;
        DM_Identidad_Direccion().Leer_Identidad(custodia, QString(), l.razonSocial, fantasia, nombres,
                                                credencial, found);
        if (!found)
            throw LineRefusal{
                lecturaCustodia,
                QStringLiteral(" Datos Incorrectos Custodia, No existe codigo en Identidades ")};
    }
    if (custodia == QLatin1String("DCV") || custodia == QLatin1String("CIA")) {
        l.custodiaInv = custodia;
    } else {
        const QString key =
            QStringLiteral("Codigo Objeto : CUSTODIA, Codigo Proceso : SVS-1835, Codigo Sistema :");
        DM_ComunInversiones().Busca_Equivalencia(QStringLiteral("SVS-1835"), QStringLiteral("CUSTODIA"),
                                                 custodia, l.fecha, l.custodiaInv);
        l.custodiaInv = l.custodiaInv.trimmed();
        if (l.custodiaInv.size() > 3)
            throw LineRefusal{
                lecturaCustodia,
                QStringLiteral(" Datos Incorrectos Custodia de Inversion, Equivalencia es mayor a tres"
                               " caracteres para  ") +
                    key + custodia};
        if (l.custodiaInv.isEmpty())
            throw LineRefusal{
                lecturaCustodia,
                QStringLiteral(" Datos Incorrectos Custodia de Inversion, Debe crear Equivalencia para ") +
                    key + custodia};
    }
    l.razonSocial = l.razonSocial.trimmed();
    if (!custodia.isEmpty() && l.razonSocial.isEmpty())
        throw LineRefusal{QStringLiteral("Lectura Razon social ( Línea "),
                          QStringLiteral(" Datos Incorrectos Razon Social para Custodia ") + custodia};
}

// What follows the custodian: susceptibility, market value, transaction, report date, affiliate.
void checkRest(InvestmentLine& l) {
    const QStringList& f = l.f;
    refuseUnlisted(f[Susceptible], QStringLiteral("SIONO"), "Lectura Susceptibles de Custodia ( Línea ",
                   " Datos Incorrectos Susceptibles de Custodia");
    readAmount(l, 4);
    if (!f[Transaccion].isEmpty()) {
        QString relacion, sistema, descripcionTransaccion, titulo, mensaje;
        if (!DM_Comun().Datos_Transaccion(f[Transaccion], relacion, sistema, descripcionTransaccion, titulo,
                                          mensaje))
            throw LineRefusal{QStringLiteral("Lectura Transaccion ( Línea "),
                              QStringLiteral(" Datos Incorrectos Transaccion, No existe codigo")};
    }
    // No report date is the day the register keeps for none (31/12/1899).
    std::optional<TDateTime> fechaInforme = TDateTime(1);
    if (!f[FechaInforme].isEmpty())
        fechaInforme = dateOf(f[FechaInforme]);
    if (!fechaInforme)
        throw LineRefusal{QStringLiteral("Lectura Fecha Informe ( Línea "),
                          QStringLiteral(" Datos Incorrectos Fecha Informe ")};
    l.fechaInforme = *fechaInforme;
    refuseUnlisted(f[Coligada], QStringLiteral("SIONO"), "Lectura Coligada Filial Inmob. ( Línea ",
                   " Datos Incorrectos Coligada Filial Inmob.");
}

// The checks of a line in the order the file's fields come.
using LinePhase = void (*)(InvestmentLine&);
const LinePhase kLinePhases[] = {checkKeys, checkAmountsAndClasses, checkCustodian, checkRest};

void bindInvestmentKey(core::Query& q, const QStringList& f) {
    q.bind(QStringLiteral(":empresa"), f[Empresa]);
    q.bind(QStringLiteral(":cartera"), f[Cartera]);
    q.bind(QStringLiteral(":codigo"), f[CodigoInversion].left(20));
    q.bind(QStringLiteral(":tipo"), f[TipoInversion]);
    q.bind(QStringLiteral(":moneda"), f[UnidadMoneda]);
}

// The line replaces its investment's head and its detail of the same country and date.
void replaceHead(core::Database& db, const InvestmentLine& l) {
    const QStringList& f = l.f;
    const QString keyWhere = QStringLiteral(
        " WHERE EMPRESA = :empresa AND CARTERA = :cartera AND CODIGO_INVERSION = :codigo"
        " AND TIPO_INVERSION = :tipo AND UNIDAD_MONETARIA = :moneda");
    core::Query q = db.query();
    q.prepare(QStringLiteral("DELETE FROM YQ_SUP_OTRASINV1835") + keyWhere);
    bindInvestmentKey(q, f);
    q.exec();
    q.prepare(QStringLiteral("DELETE FROM YQ_SUP_OTRASINV_DET1835") + keyWhere +
              QStringLiteral(" AND PAIS = :pais AND FECHA_PROCESO = :fecha"));
    bindInvestmentKey(q, f);
    q.bind(QStringLiteral(":pais"), f[Pais]);
    q.bindDate(QStringLiteral(":fecha"), l.fecha);
    q.exec();

    q.prepare(QStringLiteral(
        "INSERT INTO YQ_SUP_OTRASINV1835 (EMPRESA, CARTERA, CODIGO_INVERSION, TIPO_INVERSION,"
        " TIPO_INSTRUMENTO, UNIDAD_MONETARIA, CUSTODIA, ITEM_ORDEN) VALUES (:empresa, :cartera,"
        " :codigo, :tipo, :instrumento, :moneda, :custodia, :item)"));
    bindInvestmentKey(q, f);
    q.bind(QStringLiteral(":instrumento"), f[TipoInstrumento].left(10));
    q.bind(QStringLiteral(":custodia"), f[Custodia].left(10));
    q.bind(QStringLiteral(":item"), static_cast<double>(l.itemOrden));
    q.exec();
}

void insertDetail(core::Database& db, const InvestmentLine& l) {
    const QStringList& f = l.f;
    QStringList columns{QStringLiteral("EMPRESA"),
                        QStringLiteral("CARTERA"),
                        QStringLiteral("CODIGO_INVERSION"),
                        QStringLiteral("TIPO_INVERSION"),
                        QStringLiteral("UNIDAD_MONETARIA"),
                        QStringLiteral("PAIS"),
                        QStringLiteral("TIPO_INSTRUMENTO"),
                        QStringLiteral("FECHA_PROCESO"),
                        QStringLiteral("PROHIBICION"),
                        QStringLiteral("CLASIFICACION_RIESGO"),
                        QStringLiteral("CUSTODIA"),
                        QStringLiteral("CUSTODIA_INV"),
                        QStringLiteral("DESCRIPCION_CUSTODIA"),
                        QStringLiteral("SUSCEPTIBLES_DE_CUSTODIA"),
                        QStringLiteral("TRANSACCION"),
                        QStringLiteral("FECHA_INFORME"),
                        QStringLiteral("COLIGADA_FILIAL_INMOB")};
    QStringList marks{
        QStringLiteral(":empresa"),        QStringLiteral(":cartera"),     QStringLiteral(":codigo"),
        QStringLiteral(":tipo"),           QStringLiteral(":moneda"),      QStringLiteral(":pais"),
        QStringLiteral(":instrumento"),    QStringLiteral(":fecha"),       QStringLiteral(":prohibicion"),
        QStringLiteral(":clasificacion"),  QStringLiteral(":custodia"),    QStringLiteral(":custodiaInv"),
        QStringLiteral(":nombreCustodia"), QStringLiteral(":susceptible"), QStringLiteral(":transaccion"),
        QStringLiteral(":informe"),        QStringLiteral(":coligada")};
    for (int i = 0; i < static_cast<int>(std::size(kAmounts)); ++i) {
        columns << QString::fromLatin1(kAmounts[i].column);
        marks << QStringLiteral(":a%1").arg(i);
    }
    for (int i = 0; i < static_cast<int>(std::size(kDetailTexts)); ++i) {
        columns << QString::fromLatin1(kDetailTexts[i].column);
        marks << QStringLiteral(":t%1").arg(i);
    }
    core::Query q = db.query();
    q.prepare(QStringLiteral("INSERT INTO YQ_SUP_OTRASINV_DET1835 (%1) VALUES (%2)")
                  .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    bindInvestmentKey(q, f);
    q.bind(QStringLiteral(":pais"), f[Pais]);
    q.bind(QStringLiteral(":instrumento"), f[TipoInstrumento].left(10));
    q.bindDate(QStringLiteral(":fecha"), l.fecha);
    q.bind(QStringLiteral(":prohibicion"), f[Prohibicion]);
    q.bind(QStringLiteral(":clasificacion"), f[ClasificacionRiesgo]);
    q.bind(QStringLiteral(":custodia"), f[Custodia].left(10));
    q.bind(QStringLiteral(":custodiaInv"), l.custodiaInv);
    // The register keeps 60 characters of the name.
    q.bind(QStringLiteral(":nombreCustodia"), l.razonSocial.left(60));
    q.bind(QStringLiteral(":susceptible"), f[Susceptible]);
    q.bind(QStringLiteral(":transaccion"), f[Transaccion]);
    q.bindDate(QStringLiteral(":informe"), l.fechaInforme);
    q.bind(QStringLiteral(":coligada"), f[Coligada].left(1));
    for (int i = 0; i < static_cast<int>(std::size(kAmounts)); ++i)
        q.bind(QStringLiteral(":a%1").arg(i), l.amounts[i]);
    for (int i = 0; i < static_cast<int>(std::size(kDetailTexts)); ++i)
        q.bind(QStringLiteral(":t%1").arg(i), f[kDetailTexts[i].field].left(kDetailTexts[i].width));
    q.exec();
}

void storeLine(core::Database& db, const InvestmentLine& l) {
    replaceHead(db, l);
    insertDetail(db, l);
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
    if (name.startsWith(QLatin1Char('"')))
        name.remove(0, 1);
    if (name.endsWith(QLatin1Char('"')))
        name.chop(1);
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
    for (const char* t : kTitles)
        titles << QString::fromLatin1(t);
    const QStringList example{QStringLiteral("VIDA"),
                              QStringLiteral("OTROS7"),
                              QStringLiteral("CT"),
                              QStringLiteral("AFROIND"),
                              QStringLiteral("CLP"),
                              QStringLiteral("1"),
                              QStringLiteral("OTROS7-A"),
                              QStringLiteral("CL"),
                              QStringLiteral("31/01/2024"),
                              QStringLiteral("2512.25"),
                              QStringLiteral("16420"),
                              QStringLiteral("1425.36"),
                              QStringLiteral("25254"),
                              QStringLiteral("N"),
                              QStringLiteral("S/C"),
                              QStringLiteral("CIA"),
                              QStringLiteral("N"),
                              QStringLiteral("5241.36"),
                              QStringLiteral("C"),
                              QStringLiteral("VR"),
                              QStringLiteral("NO"),
                              QStringLiteral("NO"),
                              QStringLiteral("30/06/2022"),
                              QStringLiteral("Derechos en sociedad de apoyo"),
                              QStringLiteral("AA-"),
                              QStringLiteral("Derechos sociales"),
                              QStringLiteral("Sociedad Emisora S.A."),
                              QStringLiteral("CA"),
                              QStringLiteral("S")};
    QStringList sample{DM_Variables_Menu().sEmpresa_Usuario};
    for (const QString& value : example)
        sample << value + QLatin1Char(' ');
    return {titles.join(separator), sample.join(separator)};
}

void TfrmArchivoInversiones1835::loadLine(const Line& line) {
    InvestmentLine l;
    l.f = line.fields.mid(0, kFieldCount);
    while (l.f.size() < kFieldCount)
        l.f << QString();
    for (QString& value : l.f)
        value = value.trimmed();
    try {
        for (const LinePhase phase : kLinePhases)
            phase(l);
    } catch (const LineRefusal& refusal) {
        addModuleError(refusal.module + QString::number(line.number) + QLatin1Char(')'), refusal.error);
        return;
    }
    writeRow([&l](core::Database& db) { storeLine(db, l); });
}

}  // namespace circular1835::other_investments
