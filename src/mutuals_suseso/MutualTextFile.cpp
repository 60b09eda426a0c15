#include "mutuals_suseso/MutualTextFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include "caches/DM_FuncionesMemory.h"
#include "core/AnsiTextFile.h"
#include "core/Progress.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/SeriesInForce.h"
#include "mutual_runs/StockRfRun.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/startup/RunId.h"

namespace mutuals_suseso {

namespace {

using core::FieldKind;

const QString kMutual = QStringLiteral("MUTUAL");

// The detail fields in file order with their widths; each but the last is followed by ";". File 26
// has the same fields without the first two.
struct DetailField {
    const char* source;
    int width;
    FieldKind kind;
    int decimals;
};
const DetailField kDetalle[] = {
    {"tipo_transaccion", 1, FieldKind::Text, 0},
    {"tipo_venta", 1, FieldKind::Text, 0},
    {"clase_instrumento", 1, FieldKind::Text, 0},
    {"clase_fondo", 1, FieldKind::Text, 0},
    {"categoria_riesgo", 1, FieldKind::Text, 0},
    {"nivel_riesgo", 1, FieldKind::Digits, 0},
    {"rut_emisor", 10, FieldKind::Text, 0},
    {"nombre_emisor", 60, FieldKind::Text, 0},
    {"fecha_emision", 8, FieldKind::Date, 0},
    {"fecha_operacion", 8, FieldKind::Date, 0},
    {"fecha_vencimiento", 8, FieldKind::Date, 0},
    {"numero_unidades", 12, FieldKind::Digits, 0},
    {"unidad_indexacion", 1, FieldKind::Text, 0},
    {"valor_invertido", 12, FieldKind::Digits, 0},
    {"folio_interno", 10, FieldKind::Digits, 0},
    {"nemotecnico", 20, FieldKind::Text, 0},
    {"serie", 10, FieldKind::Text, 0},
    {"plazo", 20, FieldKind::Text, 0},
    // rates: three whole digits and two decimals, no separator
    {"tasa_emision", 5, FieldKind::Amount, 2},
    {"tasa_mercado", 5, FieldKind::Amount, 2},
    {"porcentaje_par", 5, FieldKind::Amount, 2},
    {"valor_par", 12, FieldKind::Digits, 0},
    {"valor_mercado", 12, FieldKind::Digits, 0},
    {"valor_contable", 12, FieldKind::Digits, 0},
};

core::RecordLayout detailLayout(const QString& name, int first) {
    core::RecordLayout layout;
    layout.name = name;
    int pos = 1;
    const int count = static_cast<int>(std::size(kDetalle));
    for (int i = first; i < count; ++i) {
        const DetailField& f = kDetalle[i];
        // The fields are separated, so a longer text (a twelve-character series, a code of two
        // characters) is written whole rather than handed to the supervisor cut.
        const unsigned rules = f.kind == FieldKind::Text ? core::field_rule::Whole : 0u;
        layout.fields.push_back({pos, f.width, f.kind, QString::fromLatin1(f.source), f.decimals, rules});
        pos += f.width;
        if (i + 1 < count) {
            layout.fields.push_back({pos, 1, FieldKind::Constant, QStringLiteral(";"), 0, 0});
            ++pos;
        }
    }
    layout.length = pos - 1;
    return layout;
}

struct Layouts {
    core::RecordLayout header{QStringLiteral("Archivo mutual, cabecera"),
                              46,
                              {
                                  {1, 5, FieldKind::Digits, QStringLiteral("codigo_mutual"), 0, 0},
                                  {6, 5, FieldKind::Constant, QStringLiteral("CIFIN"), 0, 0},
                                  {11, 5, FieldKind::Text, QStringLiteral("marca"), 0, 0},
                                  {16, 6, FieldKind::Digits, QStringLiteral("periodo_cierre"), 0, 0},
                                  {22, 1, FieldKind::Blanks, QString(), 0, 0},
                                  {23, 6, FieldKind::Digits, QStringLiteral("periodo_inicial"), 0, 0},
                                  {29, 1, FieldKind::Blanks, QString(), 0, 0},
                                  {30, 6, FieldKind::Digits, QStringLiteral("periodo_cierre"), 0, 0},
                                  {36, 1, FieldKind::Blanks, QString(), 0, 0},
                                  {37, 8, FieldKind::Digits, QStringLiteral("registros"), 0, 0},
                                  {45, 1, FieldKind::Constant, QStringLiteral("."), 0, 0},
                                  {46, 1, FieldKind::Text, QStringLiteral("corregido"), 0, 0},
                              }};
    core::RecordLayout detalle25 = detailLayout(QStringLiteral("Archivo mutual 25, detalle"), 0);
    core::RecordLayout detalle26 = detailLayout(QStringLiteral("Archivo mutual 26, detalle"), 2);
    Layouts() {
        core::registerLayout(&header);
        core::registerLayout(&detalle25);
        core::registerLayout(&detalle26);
    }
};

const Layouts& layouts() {
    static const Layouts l;
    return l;
}

[[maybe_unused]] const bool kRegistered = (layouts(), true);

int periodo(TDateTime fecha) {
    const QDate d = core::ToQDate(fecha);
    return d.year() * 100 + d.month();
}

// One row of the selection.
struct FileRow {
    QString transaccion, cartera, plazo, nemotecnico, folio, razonSocial, emisor, instrumento, serie;
    QString monedaInstrum, sorteo, rescate;
    double item = 0, numeroUnidades = 0, valorInvertido = 0, valorPar = 0, valorMercado = 0,
           valorContable = 0;
    double tasaMercado = 0, porcenPar = 0, tasaEmision = 0;
    TDateTime fechaOperacion = 0, fechaEmision = 0, fechaVencimiento = 0;
};

FileRow fileRowOf(const core::Query& q) {
    const auto s = [&q](const char* c) { return q.asString(QString::fromLatin1(c)); };
    const auto n = [&q](const char* c) { return q.asDouble(QString::fromLatin1(c)); };
    const auto d = [&q](const char* c) { return q.asDate(QString::fromLatin1(c)); };
    FileRow r;
    r.transaccion = s("Transaccion").trimmed();
    r.cartera = s("Cartera").trimmed();
    r.plazo = s("Plazo");
    r.nemotecnico = s("Nemotecnico");
    r.folio = s("Folio_Interno").trimmed();
    r.razonSocial = s("Razon_Social_Pat");
    r.emisor = s("Emisor").trimmed();
    r.instrumento = s("Instrumento").trimmed();
    r.serie = s("Serie");
    r.monedaInstrum = s("Moneda_Instrum").trimmed();
    r.sorteo = s("Sorteo");
    r.rescate = s("Rescate");
    r.item = n("Item_Omd");
    r.numeroUnidades = n("Numero_Unidades");
    r.valorInvertido = n("Valor_Invertido_MC");
    r.valorPar = n("Valor_Par_MC");
    r.valorMercado = n("Valor_Mercado_MC");
    r.valorContable = n("Valor_Contable_MC");
    r.tasaMercado = n("Tasa_Mercado");
    r.porcenPar = n("Porcen_Valor_PAR");
    r.tasaEmision = n("Tasa_Emision");
    r.fechaOperacion = d("Fecha_Operacion");
    r.fechaEmision = d("Fecha_Emision");
    r.fechaVencimiento = d("Fecha_Vencimiento");
    return r;
}

class FileRun {
  public:
    FileRun(MutualFile archivo, const QString& caption, const MutualFileInputs& in,
            mutual_runs::MutualErrorList& errores, core::Progress& progress)
        : archivo_(archivo), caption_(caption), in_(in), errores_(errores), progress_(progress) {}

    MutualFileOutcome run();

  private:
    bool es25() const { return archivo_ == MutualFile::Archivo25; }
    bool refuse(const QString& message, mutual_runs::MutualControl control) {
        core::ui().warning(caption_, message);
        out_.run.foco = control;
        return false;
    }
    bool checks();
    std::vector<FileRow> select();
    bool equivalencia(const QString& objeto, const QString& codigo, QString& equiv);
    QString clase(const QString& clasificacion, const QString& elemento);
    QString nivelRiesgo(const FileRow& r);
    // The record of the row; false, with its error row, when a translation is missing.
    bool record(const FileRow& r, QString& linea);
    void error(const QString& modulo, const QString& texto) { errores_.Inserta_Errores(modulo, texto); }

    MutualFile archivo_;
    QString caption_;
    MutualFileInputs in_;
    mutual_runs::MutualErrorList& errores_;
    core::Progress& progress_;
    MutualFileOutcome out_;
    QString empresa_, agencia_;
};

bool FileRun::checks() {
    if (es25() && in_.cartera.trimmed().isEmpty())
        return refuse(QStringLiteral("Debe Seleccionar Cartera"), mutual_runs::MutualControl::Cartera);
    if (in_.fechaCierre == core::kNullDate)
        return refuse(QStringLiteral("Debe Seleccionar Fecha de Cierre Válida"),
                      mutual_runs::MutualControl::Fecha);
    if (in_.carpeta.trimmed().isEmpty())
        return refuse(QStringLiteral("Debe Seleccionar Directorio Destino"),
                      mutual_runs::MutualControl::Carpeta);
    return true;
}

std::vector<FileRow> FileRun::select() {
    const QString comun = QStringLiteral(
        "SELECT f.Transaccion, f.Cartera, f.Plazo, f.Numero_Unidades, %8.Valor_Invertido_MC, f.Valor_Par_MC,"
        " f.Valor_Mercado_MC, f.Valor_Contable_MC, %1 AS Nemotecnico, b.Folio_Interno, b.Item_Omd, "
        "b.Tasa_Mercado,"
        " b.Porcen_Valor_PAR, a.Fecha_Operacion, d.Razon_Social_Pat, %2"
        " FROM %3 f"
        " JOIN YQ_TRA_OMD_DET_RF b ON b.Empresa = f.Empresa AND b.Cartera = f.Cartera"
        " AND b.Transaccion = f.Transaccion AND b.Folio_Interno = f.Folio_Interno AND b.Item_Omd = f.Item_Omd"
        " JOIN YQ_TRA_OMD a ON a.Empresa = b.Empresa AND a.Cartera = b.Cartera AND a.Transaccion = "
        "b.Transaccion"
        " AND a.Folio_Interno = b.Folio_Interno"
        " LEFT JOIN YQ_SYS_IDENTIDAD d ON d.Codigo_Identidad = b.Emisor%4"
        " WHERE %5 AND a.Empresa = :Empresa AND b.Tipo_Instrum %6 'S'%7");
    const QString carteras = in_.consolida
                                 ? QStringLiteral(
                                       " AND f.Cartera IN (SELECT p.Cartera FROM YQ_SYS_PARAM_EMPRESA p"
                                       " WHERE p.Empresa = :Empresa AND p.Pid = :Pid)")
                                 : QStringLiteral(" AND f.Cartera = :Cartera");
    const QString series =
        mutual_runs::seriesJoins(QStringLiteral("b.Nemotecnico"), QStringLiteral(":Fecha"));
    const QString items = QStringLiteral(" JOIN YQ_FIN_INSTRUM h ON h.Cod_Instrumento = b.Instrumento");
    const auto bloque = [&](const QString& tabla, const QString& clave, bool serie, const QString& datos) {
        const QString nemotecnico =
            !es25() && serie ? QStringLiteral("f.Nemotecnico") : QStringLiteral("b.Nemotecnico");
        // File 26 reports what was paid for the position, not table 3's value at the closing.
        const QString invertido = es25() ? QStringLiteral("f") : QStringLiteral("b");
        return comun.arg(nemotecnico, datos, tabla, serie ? series : items, clave,
                         serie ? QStringLiteral("=") : QStringLiteral("<>"), carteras, invertido);
    };
    const QString deSerie = QStringLiteral(
        "c.Codigo_Identidad AS Emisor, c.Codigo_Instrumento AS Instrumento, c.Serie AS Serie,"
        " g.Unidad_Mon AS Moneda_Instrum, g.Tasa_Emision, %1 AS Fecha_Emision, %2 AS Fecha_Vencimiento, %3");
    const QString deItem = QStringLiteral(
        "b.Emisor, b.Instrumento, b.Serie, b.Moneda_Instrum, b.Tasa_Emision, b.Fecha_Emision,"
        " %1 AS Fecha_Vencimiento, %2");
    const QString compra = QStringLiteral("'N' AS Sorteo, ' ' AS Rescate");
    const QString venta = QStringLiteral("f.Sorteo, f.Rescate");
    QStringList bloques;
    if (es25()) {
        const QString cuadro1 = QStringLiteral("YQ_SUP_CUADRO_1"),
                      cuadro2 = QStringLiteral("YQ_SUP_CUADRO_2");
        const QString periodo = QStringLiteral("f.Fecha_Inicial = :Fecha_Inicial AND f.Fecha_Final = :Fecha");
        bloques << bloque(cuadro1, periodo, true,
                          deSerie.arg(QStringLiteral("c.Fecha_Emision"),
                                      QStringLiteral("c.Fecha_Vencimiento"), compra))
                << bloque(cuadro1, periodo, false, deItem.arg(QStringLiteral("b.Fecha_Vencimiento"), compra))
                << bloque(cuadro2, periodo, true,
                          deSerie.arg(QStringLiteral("c.Fecha_Emision"),
                                      QStringLiteral("f.Fecha_Vencimiento"), venta))
                << bloque(cuadro2, periodo, false, deItem.arg(QStringLiteral("f.Fecha_Vencimiento"), venta));
    } else {
        const QString cuadro3 = QStringLiteral("YQ_SUP_CUADRO_3");
        const QString cierre = QStringLiteral("f.Fecha_Cierre = :Fecha");
        bloques << bloque(cuadro3, cierre, true,
                          deSerie.arg(QStringLiteral("f.Fecha_Emision"),
                                      QStringLiteral("c.Fecha_Vencimiento"), compra))
                << bloque(cuadro3, cierre, false, deItem.arg(QStringLiteral("b.Fecha_Vencimiento"), compra));
    }
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(bloques.join(QStringLiteral(" UNION ")));
    q.bind(QStringLiteral(":Empresa"), empresa_);
    q.bind(QStringLiteral(":Fecha"), core::ToIsoText(in_.fechaCierre));
    if (es25())
        q.bind(QStringLiteral(":Fecha_Inicial"), core::ToIsoText(in_.fechaInicial));
    if (in_.consolida)
        q.bind(QStringLiteral(":Pid"), session::RunId());
    else
        q.bind(QStringLiteral(":Cartera"), in_.cartera.trimmed());
    q.exec();
    std::vector<FileRow> filas;
    while (q.next())
        filas.push_back(fileRowOf(q));
    return filas;
}

bool FileRun::equivalencia(const QString& objeto, const QString& codigo, QString& equiv) {
    return mutual_runs::equivalencia(kMutual, objeto, codigo, in_.fechaCierre, equiv);
}

QString FileRun::clase(const QString& clasificacion, const QString& elemento) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("SELECT c.Descripcion_Nodo FROM YQ_SYS_EST_CLA c"
                       " JOIN YQ_SYS_CLASIF_OBJ b ON b.Nodo = c.Nodo AND b.Codigo_Clasif = c.Codigo_Objeto"
                       " JOIN YQ_SYS_CLASIFICA a ON a.Codigo_Objeto = b.Codigo_Clasif"
                       " WHERE a.Codigo_Objeto = :clasificacion AND b.Elemento = :elemento ORDER BY c.Nodo"));
    q.bind(QStringLiteral(":clasificacion"), clasificacion);
    q.bind(QStringLiteral(":elemento"), elemento);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

// The level of the series in force at the closing, else of the issuer's instrument, else of the
// issuer.
QString FileRun::nivelRiesgo(const FileRow& r) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral(
        "SELECT n.CLASIF_SERIE FROM YQ_FIN_CL_RIESGOS_NIVEL n WHERE n.COD_EMP_SERIE = :e"
        " AND n.F_CLASIF_SERIE = (SELECT MAX(m.F_CLASIF_SERIE) FROM YQ_FIN_CL_RIESGOS_NIVEL m"
        " WHERE m.COD_EMP_SERIE = n.COD_EMP_SERIE AND m.COD_INST_SERIE = n.COD_INST_SERIE"
        " AND m.SERIE_CLASIF = n.SERIE_CLASIF AND m.F_CLASIF_SERIE <= :f)"
        " ORDER BY CASE WHEN n.COD_INST_SERIE = :i AND n.SERIE_CLASIF = :s THEN 0"
        " WHEN n.COD_INST_SERIE = :i THEN 1 ELSE 2 END, n.COD_INST_SERIE, n.SERIE_CLASIF, n.CLASIF_SERIE"));
    q.bind(QStringLiteral(":e"), r.emisor);
    q.bind(QStringLiteral(":i"), r.instrumento);
    q.bind(QStringLiteral(":s"), r.serie.trimmed());
    q.bindDate(QStringLiteral(":f"), in_.fechaCierre);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

bool FileRun::record(const FileRow& r, QString& linea) {
    core::RecordValues v;
    const QString nemo = QStringLiteral("  ") + r.nemotecnico.trimmed();
    // 1-2 transaction and sale kind (file 25)
    if (es25()) {
        QString tipo;
        if (!equivalencia(QStringLiteral("TRANSACC"), r.transaccion, tipo)) {
            error(QStringLiteral("Equivalencia Mutual : "),
                  QStringLiteral("No existe Equivalencia, para Transacción ") + r.transaccion);
            return false;
        }
        if (r.rescate.trimmed() == QLatin1String("R"))
            tipo = QStringLiteral("2");
        QString venta = QStringLiteral(" ");
        if (tipo == QLatin1String("2")) {
            venta = QStringLiteral("1");
            if (r.sorteo == QLatin1String("S"))
                venta = QStringLiteral("2");
            else if (r.rescate == QLatin1String("R"))
                venta = QStringLiteral("3");
        }
        v.insert(QStringLiteral("tipo_transaccion"), tipo);
        v.insert(QStringLiteral("tipo_venta"), venta);
        v.insert(QStringLiteral("porcentaje_par"), venta == QLatin1String("3") ? 0.0 : r.porcenPar);
    } else {
        v.insert(QStringLiteral("porcentaje_par"), r.porcenPar);
    }
    // 3-4 instrument and fund class
    const struct {
        const char* clasificacion;
        const QString& elemento;
        const char* nombre;
        const char* campo;
    } clases[] = {{"INSTMUTUAL", r.instrumento, "Instrumento", "clase_instrumento"},
                  {"CARTMUTUAL", r.cartera, "Cartera", "clase_fondo"}};
    for (const auto& c : clases) {
        const QString descripcion = clase(QString::fromLatin1(c.clasificacion), c.elemento);
        const QString nombre = QString::fromLatin1(c.nombre);
        if (descripcion.isEmpty()) {
            error(
                QStringLiteral("Clasificación Mutual : "),
                QStringLiteral("No existe Clasificación, para ") + nombre + QStringLiteral(" ") + c.elemento);
            return false;
        }
        if (!descripcion.at(0).isDigit()) {
            error(QStringLiteral("Clasificación Mutual : "),
                  QStringLiteral("Clasificación ") + descripcion.at(0) + QStringLiteral(", para ") + nombre +
                      QStringLiteral(" ") + c.elemento + QStringLiteral("Incorrecta "));
            return false;
        }
        v.insert(QString::fromLatin1(c.campo), descripcion.left(1));
    }
    // 5 risk level
    const QString nivel = nivelRiesgo(r);
    if (nivel.isEmpty()) {
        error(QStringLiteral("Nivel de Riesgo : "),
              QStringLiteral("No existe Nivel de Riesgo Vigente, Nemotecnico") + nemo);
        return false;
    }
    bool entero = false;
    const int nivelNumero = nivel.toInt(&entero);
    if (!entero) {
        error(QStringLiteral("Nivel de Riesgo : "),
              QStringLiteral("Código Nivel de Riesgo No es Numérico , Nemotecnico") + nemo);
        return false;
    }
    if (nivelNumero < 0 || nivelNumero > 5) {
        error(QStringLiteral("Nivel de Riesgo : "),
              QStringLiteral("Código Nivel de Riesgo Incorrecto(0-5), Nemotecnico") + nemo);
        return false;
    }
    v.insert(QStringLiteral("nivel_riesgo"), nivelNumero);
    // 6-7 risk category, each row from the company's default agency and any rating type
    QString origen = agencia_, tipoClasif, clasificacion, pagador;
    double factor = 0;
    DM_FuncionesMemory().Busca_Clasif_Riesgo_Origen_Tipo_Mem(
        r.emisor, r.instrumento, r.serie.trimmed(), r.nemotecnico.trimmed(), in_.fechaCierre, origen,
        tipoClasif, false, clasificacion, factor, pagador);
    clasificacion = clasificacion.trimmed();
    if (clasificacion.isEmpty()) {
        error(QStringLiteral("Categoría de Riesgo : "),
              QStringLiteral("No existe Categoría de Riesgo Vigente, Nemotecnico") + nemo);
        return false;
    }
    QString categoria;
    if (!equivalencia(QStringLiteral("CATRIESGO"), clasificacion, categoria)) {
        error(QStringLiteral("Equivalencia Mutual : "),
              QStringLiteral("No existe Equivalencia, para Categoría de Riesgo ") + clasificacion);
        return false;
    }
    v.insert(QStringLiteral("categoria_riesgo"), categoria.left(1));
    // 8 issuer RUT
    QString credencial;
    DM_FuncionesMemory().Busca_Identidad_Credencial_Mem(r.emisor, credencial);
    if (credencial.trimmed().isEmpty()) {
        error(QStringLiteral("PROCESO : "), QStringLiteral("No existe Credencial,para Emisor ") + r.emisor);
        return false;
    }
    const QString rut = rutField(credencial);
    if (rut.isEmpty()) {
        error(QStringLiteral("PROCESO : "), QStringLiteral("Credencial ") + credencial.trimmed() +
                                                QStringLiteral(" Incorrecta,para Emisor ") + r.emisor);
        return false;
    }
    v.insert(QStringLiteral("rut_emisor"), rut);
    // 9 indexation unit
    QString unidad;
    if (!equivalencia(QStringLiteral("MONEDA"), r.monedaInstrum, unidad)) {
        error(QStringLiteral("Equivalencia Moneda : "),
              QStringLiteral("No existe Equivalencia, para Moneda Instrumento ") + r.monedaInstrum);
        return false;
    }
    v.insert(QStringLiteral("unidad_indexacion"), unidad);
    // 10 the record
    bool folioNumero = false;
    const double folio = r.folio.toDouble(&folioNumero);
    v.insert(QStringLiteral("nombre_emisor"), r.razonSocial.trimmed());
    v.insert(QStringLiteral("fecha_emision"), r.fechaEmision);
    v.insert(QStringLiteral("fecha_operacion"), r.fechaOperacion);
    v.insert(QStringLiteral("fecha_vencimiento"), r.fechaVencimiento);
    v.insert(QStringLiteral("numero_unidades"), r.numeroUnidades);
    v.insert(QStringLiteral("valor_invertido"), r.valorInvertido);
    if (folioNumero)
        v.insert(QStringLiteral("folio_interno"), folio);
    else
        v.insert(QStringLiteral("folio_interno"), r.folio);  // refused by the record as no number
    v.insert(QStringLiteral("nemotecnico"), r.nemotecnico.trimmed());
    v.insert(QStringLiteral("serie"), r.serie.trimmed());
    v.insert(QStringLiteral("plazo"), r.plazo.trimmed());
    v.insert(QStringLiteral("tasa_emision"), r.tasaEmision);
    v.insert(QStringLiteral("tasa_mercado"), r.tasaMercado);
    v.insert(QStringLiteral("valor_par"), r.valorPar);
    v.insert(QStringLiteral("valor_mercado"), r.valorMercado);
    v.insert(QStringLiteral("valor_contable"), r.valorContable);
    const core::RecordLayout& layout = mutualDetailLayout(archivo_);
    // A ";" inside a text would split the field: the file has no quoting.
    for (const core::RecordField& f : layout.fields) {
        if (f.kind == FieldKind::Text && v.contains(f.source))
            v.insert(f.source, core::SeparatedValue(v.value(f.source).toString(), u";"));
    }
    QString problema;
    if (!core::renderRecord(layout, v, linea, &problema)) {
        error(QStringLiteral("PROCESO : "), problema);
        return false;
    }
    return true;
}

MutualFileOutcome FileRun::run() {
    if (!checks())
        return out_;
    empresa_ = DM_Variables_Menu().sEmpresa_Usuario.trimmed();
    try {
        agencia_ =
            DM_Ayuda_Tipo_Empresas()
                .Default_TipEmp(empresa_, DM_Variables_Menu().fItem_Dir_Usuario, QStringLiteral("AGENCIACLA"))
                .trimmed();
        const std::vector<FileRow> filas = select();
        if (filas.empty()) {
            core::ui().warning(caption_, QStringLiteral("No Existe Información para Valores Ingresados\n") +
                                             (es25() ? QStringLiteral("(Procesar Cuadro 1 y 2 antes)")
                                                     : QStringLiteral("(Procesar Cuadro 3 antes)")));
            return out_;
        }
        TDM_FuncionesMemory& mem = DM_FuncionesMemory();
        mem.Carga_Identidad_Credencial_Mem();
        mem.Carga_Valores_Equivalencia(in_.fechaCierre);
        mem.Carga_Valores_Clasif_Riesgo_Mem(in_.fechaCierre);
        mem.Carga_Emisor_Pagador_Mem(in_.fechaCierre);
        mem.Carga_Nro_Clasif_Riesgo();
        QString codigo;
        if (!equivalencia(QStringLiteral("IDENTIDAD"), empresa_, codigo)) {
            core::ui().warning(
                caption_, (es25() ? QStringLiteral("No existe Equivalencia Mutual(Entidad), para Empresa ")
                                  : QStringLiteral("No existe Equivalencia Mutual, para Empresa ")) +
                              empresa_);
            return out_;
        }
        bool numero = false;
        const int codigoNumero = codigo.toInt(&numero);
        if (!numero) {
            core::ui().warning(caption_, QStringLiteral("Código de Mutual ") + codigo +
                                             QStringLiteral(" no es numérico, para Empresa ") + empresa_);
            return out_;
        }
        const QString ruta =
            QDir(in_.carpeta.trimmed()).filePath(mutualFileName(codigo, archivo_, in_.fechaCierre));
        const bool existia = QFile::exists(ruta);
        if (existia &&
            !core::ui().question(caption_, QStringLiteral("El archivo : ") + ruta +
                                               QStringLiteral(" ya existe.\n¿Desea Reemplazarlo?"))) {
            return out_;
        }
        core::AnsiTextFile file(ruta);
        QString problema;
        if (!file.open(&problema)) {
            core::ui().error(caption_, problema);
            out_.run.fin = mutual_runs::MutualRunOutcome::Fin::Fallido;
            return out_;
        }
        core::RecordValues cabecera;
        cabecera.insert(QStringLiteral("codigo_mutual"), codigoNumero);
        cabecera.insert(QStringLiteral("marca"), es25() ? QStringLiteral("CIFIN") : QStringLiteral("CARTE"));
        cabecera.insert(QStringLiteral("periodo_cierre"), periodo(in_.fechaCierre));
        cabecera.insert(QStringLiteral("periodo_inicial"),
                        periodo(es25() ? in_.fechaInicial : in_.fechaCierre));
        cabecera.insert(QStringLiteral("registros"), static_cast<int>(filas.size()));
        cabecera.insert(QStringLiteral("corregido"),
                        in_.corregido ? QStringLiteral("E") : QStringLiteral("N"));
        QString linea;
        if (!core::renderRecord(mutualHeaderLayout(), cabecera, linea, &problema)) {
            core::ui().warning(caption_, problema);
            return out_;
        }
        file.writeLine(linea);
        errores_.clear();
        progress_.start(QStringLiteral("Registro :"), static_cast<int>(filas.size()));
        bool abortado = false;
        for (const FileRow& r : filas) {
            if (progress_.cancelled()) {
                abortado = true;
                break;
            }
            ++out_.run.leidos;
            progress_.setRecord(out_.run.leidos);
            errores_.setHolding(r.nemotecnico.trimmed(), r.emisor, r.instrumento, r.serie.trimmed());
            if (record(r, linea)) {
                file.writeLine(linea);
                ++out_.run.insertados;
            }
        }
        progress_.finish();
        if (abortado) {
            core::ui().warning(caption_, QStringLiteral("Proceso Abortado ..."));
            out_.run.fin = mutual_runs::MutualRunOutcome::Fin::Abortado;
        } else if (errores_.empty()) {
            if (!file.commit(&problema)) {
                core::ui().error(caption_, problema);
                out_.run.fin = mutual_runs::MutualRunOutcome::Fin::Fallido;
                return out_;
            }
            out_.ruta = ruta;
            out_.run.fin = mutual_runs::MutualRunOutcome::Fin::Terminado;
            core::ui().information(caption_,
                                   QStringLiteral("Archivo ") + ruta + QStringLiteral(" Generado ..."));
            return out_;
        } else {
            out_.run.fin = mutual_runs::MutualRunOutcome::Fin::Terminado;
        }
        file.discard();
        // The file the user chose to replace is gone: no file of the month is left half true.
        if (existia)
            QFile::remove(ruta);
        core::ui().warning(caption_, es25() ? QStringLiteral("No se genero el archivo !!!")
                                            : QStringLiteral("No se genero el Archivo !!!"));
    } catch (const core::DbError& e) {
        progress_.finish();
        DM_Comun().ShowError(e);
        out_.run.fin = mutual_runs::MutualRunOutcome::Fin::Fallido;
    }
    return out_;
}

}  // namespace

const core::RecordLayout& mutualHeaderLayout() {
    return layouts().header;
}

const core::RecordLayout& mutualDetailLayout(MutualFile archivo) {
    return archivo == MutualFile::Archivo25 ? layouts().detalle25 : layouts().detalle26;
}

QString mutualFileName(const QString& codigoMutual, MutualFile archivo, TDateTime fechaCierre) {
    static const char* const meses[] = {"ENE", "FEB", "MAR", "ABR", "MAY", "JUN",
                                        "JUL", "AGO", "SEP", "OCT", "NOV", "DIC"};
    return codigoMutual.trimmed() + QString::number(static_cast<int>(archivo)) + QStringLiteral(".") +
           QString::fromLatin1(meses[core::ToQDate(fechaCierre).month() - 1]);
}

QString rutField(const QString& credencial) {
    const QString texto = credencial.trimmed();
    const qsizetype guion = texto.indexOf(QLatin1Char('-'));
    if (guion <= 0 || guion + 1 >= texto.size())
        return QString();
    bool numero = false;
    const qlonglong rut = texto.left(guion).trimmed().toLongLong(&numero);
    if (!numero || rut < 0 || rut > 99999999)
        return QString();
    return QStringLiteral("%1").arg(rut, 8, 10, QLatin1Char('0')) + QStringLiteral("-") + texto.at(guion + 1);
}

MutualFileOutcome runMutualFile(MutualFile archivo, const QString& caption, const MutualFileInputs& in,
                                mutual_runs::MutualErrorList& errores, core::Progress& progress) {
    return FileRun(archivo, caption, in, errores, progress).run();
}

}  // namespace mutuals_suseso
