// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b5/B5ReadStep.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b5/B5ReadBody.h"
#include "core/Progress.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/common/ReAllocationItems.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Carteras.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/lookups/DM_Paises.h"

namespace circular1835::b5 {

const QStringList kFondosB5 = {QStringLiteral("CFIE"),   QStringLiteral("CFICE"),     QStringLiteral("ETF"),
                               QStringLiteral("ETFA"),   QStringLiteral("ETFB"),      QStringLiteral("ETFC"),
                               QStringLiteral("CFMIE"),  QStringLiteral("CFM"),       QStringLiteral("CFME"),
                               QStringLiteral("CFI"),    QStringLiteral("CFIIE"),     QStringLiteral("CFIP"),
                               QStringLiteral("CFIIEP"), QStringLiteral("CFIIEPOIED")};

XJV_WORK_ROW_DEFINE_READ(B5ReadBody::FilaDeuda, XJV_B5_DEBT_SELECTION)
XJV_WORK_ROW_DEFINE_READ(B5ReadBody::FilaAccion, XJV_B5_SHARES_SELECTION)

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

const QString kSvs = QStringLiteral("SVS-1835");

// A column's text in a statement read once a run, as core::Query reads it (NULL the null text),
// made only when its characters differ from the row before's: the rows mostly repeat it.
class TextoLeido {
  public:
    // True when the column's text is not the one read before.
    bool lee(const core::WorkTableReader& q, int column) {
        QByteArrayView bytes;
        if (!q.utf8(column, bytes)) {  // NULL, or a row of the driver's own
            QString texto = q.text(column);
            const bool otro = !leido_ || texto.isNull() != texto_.isNull() || texto != texto_;
            texto_ = std::move(texto);
            bytes_.clear();
            conBytes_ = false;
            leido_ = true;
            return otro;
        }
        if (leido_ && conBytes_ && bytes == QByteArrayView(bytes_))
            return false;
        bytes_.assign(bytes.data(), static_cast<std::size_t>(bytes.size()));
        conBytes_ = true;
        leido_ = true;
        texto_ = QString::fromUtf8(bytes);
        if (texto_.isNull())
            texto_ = QString(0, Qt::Uninitialized);  // a blank text is not NULL
        return true;
    }
    const QString& texto() const { return texto_; }
    bool nulo() const { return texto_.isNull(); }

  private:
    bool leido_ = false, conBytes_ = false;
    std::string bytes_;
    QString texto_;
};

// A date as a parameter binds it as core::Query::bindDate does.
QVariant comoFecha(TDateTime fecha) {
    return core::DateOf(fecha) == fecha ? QVariant(core::ToQDate(fecha)) : QVariant(core::ToQDateTime(fecha));
}

// Whether the date text 'a' comes before 'b' as two QStrings compare.
bool masTemprana(const std::string& a, const std::string& b) {
    const auto ascii = [](const std::string& t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    if (ascii(a) && ascii(b))
        return a < b;
    return QString::fromStdString(a) < QString::fromStdString(b);
}

}  // namespace

bool B5ReadBody::accepts(const ReadRun& run, generator::Control& foco) {
    fecha_ = run.form.fechaProceso;
    empresaUsuario_ = run.empresaUsuario.trimmed();
    bProcesoTsa_ = false;
    if (b5_.fechaTsa != 0) {
        if (b5_.fechaTsa > fecha_) {
            core::ui().error(kCaptionGeneracionB5,
                             QStringLiteral("Fecha TSA no puede ser Mayor a Fecha de Proceso "));
            foco = generator::Control::FechaProceso;
            return false;
        }
        if (!parametro(QStringLiteral("PROC-TSA"), QStringLiteral("P_DEFECTO"), procesoTsa_)) {
            core::ui().error(kCaptionGeneracionB5,
                             QStringLiteral("No existe definicion de parametro: 'PROC-TSA' ,'P_DEFECTO' "));
            foco = generator::Control::FechaProceso;
            return false;
        }
        bProcesoTsa_ = true;
    }
    if (!parametro(QStringLiteral("SUPERB5"), QStringLiteral("REQPRE"), reqPre_)) {
        core::ui().information(
            QStringLiteral("Generación de Archivo B5"),
            QStringLiteral(
                "No esta definida Requisito Presencia en Parametros de Proceso ('SUPERB5','REQPRE')"));
        return false;
    }
    return true;
}

// The read step's own rows go; the rows kept by hand stay (a null mark is no 'S' either, and stays).
generator::Scope B5ReadBody::scope(const ReadRun& run, const QString& prefix, bool deleting) {
    generator::Scope s = generator::scopeOf(run, prefix);
    if (deleting)
        s.sql += QStringLiteral(" AND ") + prefix + QStringLiteral("Ingreso <> 'S'");
    return s;
}

// The run's position set lives in its own transaction, outside the run's. Only the items of folios
// with a re-allocation are copied, the ones the copy mends: the type-2 selection reads every other
// item as it stands, and reads the copy only for a foreign holding of such a folio. Without one the
// copy is not made; its deletion still clears what earlier runs left behind.
void B5ReadBody::beforeRun(const ReadRun& run, ErrorList& errores) {
    run_ = run;
    errores_ = &errores;
    sinTenencia();
    // The copy takes seconds on a large portfolio: said before it starts, as B1 says it.
    if (run.progress)
        run.progress->start(QStringLiteral("Preparando detalle de operaciones ..."), 0);
    if (copiaLeida(run))
        DM_Comun().Detalle_OMD_Re_Allocation(session::reAllocatedItems(), kSoloCompras, kSinDerivados, false,
                                             false, kIncluyeVencidos, fecha_);
    reAllocation_ = true;
}

// Whether a foreign holding of the date and the run's scope is of a folio with a re-allocation: the
// only rows the type-2 selection reads from the copy. The first such row answers.
bool B5ReadBody::copiaLeida(const ReadRun& run) const {
    const generator::Scope s = generator::scopeOf(run, QStringLiteral("a."));
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT a.Empresa FROM YQ_SUP_1835_B1 a WHERE a.Fecha_Proceso = :Fecha"
                             " AND a.Pais_Emisor <> 'CL' AND ") +
              session::reAllocatedFolioCondition(QStringLiteral("a")) + s.sql);
    q.bindAll(s.params);
    q.bindDate(QStringLiteral(":Fecha"), fecha_);
    q.exec();
    return q.next();
}

// The run's copy of the operation detail goes with the run: its deletion is the last statement of
// the run's transaction (tearDown), so a deletion that fails fails the step and keeps none of its
// rows. A step that failed before its tear-down still tries it here.
void B5ReadBody::dropReAllocation() {
    if (!reAllocation_)
        return;
    reAllocation_ = false;
    DM_Comun().Borra_OMD_Re_Allocation(fecha_);
}

void B5ReadBody::afterRun(const ReadRun&) {
    dropReAllocation();
}

void B5ReadBody::setUp(const ReadRun& run) {
    // An earlier run of the session may have kept this date's values from before a correction.
    DM_FuncionesMemory().forgetExchangeValues();
    run_ = run;
    consolida_ = run.form.consolida;
    for (const char* table : {"YQ_SUP_1835_B5_3", "YQ_SUP_1835_B5_4"}) {
        const bool tieneIngreso = QLatin1String(table) == QLatin1String("YQ_SUP_1835_B5_3");
        const generator::Scope s =
            tieneIngreso ? scope(run, QString(), true) : generator::scopeOf(run, QString());
        core::Query del = db().query();
        del.prepare(QStringLiteral("DELETE FROM ") + QLatin1String(table) +
                    QStringLiteral(" WHERE Fecha_Proceso = :Fecha_Proceso") + s.sql);
        del.bindAll(s.params);
        del.bindDate(QStringLiteral(":Fecha_Proceso"), fecha_);
        del.exec();
    }

    if (!parametro(QStringLiteral("VALORIZA"), QStringLiteral("CODPROCDET"), codigoProcesoDeterioro_))
        codigoProcesoDeterioro_ = QStringLiteral("PROV-1629");
    hayMetodoEeff_ = parametro(QStringLiteral("PROC-EEFF"), QStringLiteral("P_DEFECTO"), metodoEeff_);
    cartera_ = consolida_ ? DM_ComunInversiones().Determina_Cartera_Pid(empresaUsuario_, double(run.pid))
                          : run.form.cartera.trimmed();
    QString descripcion, identidad, prorrateo;
    bool found = false;
    DM_Carteras().Leer_Cartera(QString(), cartera_, descripcion, identidad, monedaCartera_, prorrateo, found);
    TDM_FuncionesMemory& m = DM_FuncionesMemory();
    noErrIsin_ = m.transaccion_implica_Mem(empresaUsuario_, QStringLiteral("NOERR_ISIN"));
    serieRvEsIsin_ = m.transaccion_implica_Mem(empresaUsuario_, QStringLiteral("SERIE_RV_ES_ISIN"));
    m.Carga_Valores_Equivalencia(fecha_);
    const auto objeto = [](const QString& proceso, const char* nombre) {
        return ObjetoEquivalente{proceso, QLatin1String(nombre)};
    };
    const QString otrasInversiones = QStringLiteral("OTRINVDEP");
    objetos_ = {objeto(kSvs, "MONEDA"),
                objeto(kSvs, "PAISES"),
                objeto(kSvs, "MOTIVO"),
                objeto(otrasInversiones, "NEMOTECNIC"),
                objeto(otrasInversiones, "INSTRUM"),
                objeto(kSvs, "NEMSERIE"),
                objeto(QStringLiteral("PAISMATRIZ"), "PAISES"),
                objeto(kSvs, "RIESGO1835")};
    // Every debt row rounds two amounts: the rules of the date are read once, as file B1 does.
    m.Carga_Valores_Redondeo_Monedas_Mem(fecha_);
    valuaciones_.Carga_Metodos_Valuacion_Super_Mem(fecha_);
    identidades_.Carga_Tipo_Emisor_Mem(fecha_);
    identidades_.Carga_Valores_Equivalencia_Instrum(fecha_);
    grupos_.clear();
    efectos_.clear();
    amortizaciones_.clear();
    for (auto* memo : {&paises_, &razones_, &fantasias_, &incrementos_, &nombresBolsa_, &naciones_,
                       &unidadesMoneda_, &nombres_})
        memo->clear();
    reguladores_.clear();
    ultimoRegulador_.reset();
    custodios_.clear();
    for (auto* memo : {&riesgosCustodia_, &criterios_, &relaciones_})
        memo->clear();
    rvari_.clear();
    rvariFilas_.clear();
    rvariLeido_ = false;
    memoAccion_.reset();
    equivalentes_.clear();
    clasificaciones_.clear();
    ultimaClasificacion_.reset();
    cuiNemos_.reset();
    cuiCarteras_.reset();
    carterasEmpresa_.clear();
    conFilas_.clear();
    mercado_.reset();
    cierres_.reset();
    bolsas_.reset();
    aheadDeuda_.forget();
    aheadAccion_.forget();
    lote2_.llenas = lote3_.llenas = 0;
    pass_ = Pass::FixedVariable;
}

B5ReadBody::Selection B5ReadBody::selection(const ReadRun& run, Pass pass) const {
    switch (pass) {
        case Pass::FixedVariable:
            return fixedVariableSelection(run);
        case Pass::Shares:
            return sharesSelection(run);
        case Pass::RealEstate:
            break;
    }
    const generator::Scope s = generator::scopeOf(run, QStringLiteral("a."));
    Selection out;
    out.sql = QStringLiteral("SELECT ") + core::selectColumns(B4WorkRow::table(), QStringLiteral("a.")) +
              QStringLiteral(" FROM YQ_SUP_1835_B4 a WHERE a.Fecha_Proceso = :Fecha AND a.Pais <> 'CL'") +
              s.sql;
    out.params = s.params;
    out.params.append({QStringLiteral(":Fecha"), core::ToQDate(fecha_)});
    return out;
}

namespace {

// A selection row's columns kept into, and read back from, a selection's rows read ahead. A text
// of plain ASCII is kept as the database holds it; any other is made a text first, as the reader
// makes it. Keeping runs one loop over the columns' kinds: unrolled column by column it
// was some 13 KB of code per row, which the selection's own stepping pushed out of the
// instruction cache at every row.
enum class Guardada : unsigned char { Texto, Numero, Fecha };
struct ColumnaGuardada {
    Guardada tipo;
    int ancho;
};
#define XJV_B5_KEEP_TEXT(name, width, field) ColumnaGuardada{Guardada::Texto, width},
#define XJV_B5_KEEP_NUMBER(name, field) ColumnaGuardada{Guardada::Numero, 0},
#define XJV_B5_KEEP_DATE(name, field) ColumnaGuardada{Guardada::Fecha, 0},
constexpr ColumnaGuardada kColumnasDeuda[] = {
    XJV_B5_DEBT_SELECTION(XJV_B5_KEEP_TEXT, XJV_B5_KEEP_NUMBER, XJV_B5_KEEP_DATE)};
constexpr ColumnaGuardada kColumnasAccion[] = {
    XJV_B5_SHARES_SELECTION(XJV_B5_KEEP_TEXT, XJV_B5_KEEP_NUMBER, XJV_B5_KEEP_DATE)};

template <std::size_t N>
void guardaFila(const core::WorkTableReader& reader, const ColumnaGuardada (&columnas)[N],
                ReadAheadRows& rows, QString& texto) {
    QLatin1StringView ascii;
    for (int column = 0; column < static_cast<int>(N); ++column) {
        const ColumnaGuardada& c = columnas[column];
        if (c.tipo == Guardada::Texto) {
            if (reader.asciiText(column, c.ancho, ascii)) {
                rows.addAscii(ascii);
            } else {
                reader.text(column, c.ancho, texto);
                rows.addText(texto);
            }
        } else {
            rows.addNumber(c.tipo == Guardada::Numero ? reader.number(column) : reader.date(column));
        }
    }
}
#define XJV_B5_GIVE_TEXT(name, width, field) \
    if (!rows.sameAsAbove(column))           \
        row.name.read(rows, column);         \
    ++column;
#define XJV_B5_GIVE_NUMBER(name, field) row.name = rows.number(column++);
#define XJV_B5_GIVE_DATE(name, field) row.name = rows.date(column++);

// Every row of the statement, each kept by 'keep' from the reader. A row the
// reader cannot hand over (a column that is no number or date) fails the pass where it stands, the
// row left unended; the rows after it are counted.
template <class Keep>
int readWhole(const QString& sql, const core::Params& params, ReadAheadRows& rows, Keep keep) {
    core::WorkTableReader reader(db(), sql, params);
    int total = 0;
    while (reader.next()) {
        ++total;
        if (rows.failed())
            continue;
        try {
            keep(reader);
        } catch (const core::DbError&) {
            rows.failHere(std::current_exception());
            continue;
        }
        rows.endRow();
    }
    return total;
}

// The next row kept, written over 'row': the one row that takes every kept row in turn, so that a
// text the row above had is there already. False past the last.
template <class Row, class Give>
bool nextAhead(ReadAheadRows& rows, Row& row, Give give) {
    if (!rows.next())
        return false;
    give(rows, row);
    return true;
}

}  // namespace

// The type-2 and shares selections, read once: counting them reads them. Their rows wait for their
// pass in memory, so the count costs no second run of their joins and of the shares' union.
B5ReadBody::ReadAhead& B5ReadBody::readAhead(const ReadRun& run, Pass pass) {
    ReadAhead& ahead = pass == Pass::FixedVariable ? aheadDeuda_ : aheadAccion_;
    if (ahead.read)
        return ahead;
    ahead.rows.clear();
    ReadAheadRows& rows = ahead.rows;
    const Selection s = selection(run, pass);
    QString texto;  // a text that is not plain ASCII, made as the reader makes it
    if (pass == Pass::FixedVariable) {
        ahead.total = readWhole(s.sql, s.params, rows, [&rows, &texto](const core::WorkTableReader& reader) {
            guardaFila(reader, kColumnasDeuda, rows, texto);
        });
    } else {
        ahead.total = readWhole(s.sql, s.params, rows, [&rows, &texto](const core::WorkTableReader& reader) {
            guardaFila(reader, kColumnasAccion, rows, texto);
        });
    }
    ahead.read = true;
    return ahead;
}

// Types 2 and 3 count the rows they read ahead; the few foreign rolls are counted by the database.
int B5ReadBody::count(const ReadRun& run) {
    int total = readAhead(run, Pass::FixedVariable).total + readAhead(run, Pass::Shares).total;
    const Selection s = selection(run, Pass::RealEstate);
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM (") + s.sql + QStringLiteral(") x"));
    q.bindAll(s.params);
    q.exec();
    if (q.next())
        total += q.asInt(0);
    return total;
}

void B5ReadBody::openPass(const ReadRun& run, Pass pass) {
    pass_ = pass;
    reader_.reset();
    if (pass == Pass::RealEstate) {
        const Selection s = selection(run, pass);
        reader_ = std::make_unique<core::WorkTableReader>(db(), s.sql, s.params);
        return;
    }
    readAhead(run, pass).rows.rewind();
}

void B5ReadBody::open(const ReadRun& run, core::Query&) {
    openPass(run, Pass::FixedVariable);
}

bool B5ReadBody::nextPass(const ReadRun& run, core::Query&) {
    switch (pass_) {
        case Pass::FixedVariable:
            escribeLote2();
            sinTenencia();
            aheadDeuda_.rows.clear();
            writer3_ = std::make_unique<core::WorkTableWriter>(db(), B5SharesRow::table());
            openPass(run, Pass::Shares);
            return true;
        case Pass::Shares:
            escribeLote3();
            sinTenencia();
            aheadAccion_.rows.clear();
            writer4_ = std::make_unique<core::WorkTableWriter>(db(), B5RealEstateRow::table());
            openPass(run, Pass::RealEstate);
            return true;
        case Pass::RealEstate:
            break;
    }
    reader_.reset();
    return false;
}

bool B5ReadBody::nextRow(const ReadRun&, core::Query&) {
    switch (pass_) {
        case Pass::FixedVariable:
            return nextAhead(aheadDeuda_.rows, deuda_, [](const ReadAheadRows& rows, FilaDeuda& row) {
                int column = 0;
                XJV_B5_DEBT_SELECTION(XJV_B5_GIVE_TEXT, XJV_B5_GIVE_NUMBER, XJV_B5_GIVE_DATE)
            });
        case Pass::Shares:
            return nextAhead(aheadAccion_.rows, accion_, [](const ReadAheadRows& rows, FilaAccion& row) {
                int column = 0;
                XJV_B5_SHARES_SELECTION(XJV_B5_GIVE_TEXT, XJV_B5_GIVE_NUMBER, XJV_B5_GIVE_DATE)
            });
        case Pass::RealEstate:
            break;
    }
    if (!reader_ || !reader_->next())
        return false;
    reader_->read(inmueble_);
    return true;
}

bool B5ReadBody::derive(const core::Query&, ErrorList& errores) {
    switch (pass_) {
        case Pass::FixedVariable:
            return deriveFixedVariable(deuda_, errores);
        case Pass::Shares:
            return deriveShares(accion_, errores);
        case Pass::RealEstate:
            break;
    }
    deriveRealEstate(inmueble_);
    return true;
}

void B5ReadBody::insert(core::WorkTableWriter& writer) {
    switch (pass_) {
        case Pass::FixedVariable:
            writer2_ = &writer;
            if (++lote2_.llenas == kLote)
                escribeLote2();
            return;
        case Pass::Shares:
            if (++lote3_.llenas == kLote)
                escribeLote3();
            return;
        case Pass::RealEstate:
            writer4_->insert(row4_);
            return;
    }
}

namespace {
// A row of the batch the database refused: the run fails under that row's holding.
template <class Lote, class Escribe>
void escribeLote(Lote& lote, ErrorList* errores, Escribe&& escribe) {
    std::size_t i = 0;
    try {
        for (; i < lote.llenas; ++i)
            escribe(lote.filas[i]);
    } catch (const core::DbError&) {
        const auto& t = lote.tenencias[i];
        if (errores)
            errores->setHolding(t.nemotecnico, t.emisor, t.instrumento, t.serie);
        throw;
    }
    lote.llenas = 0;
}
}  // namespace

// A type-2 slot keeps its row for the holding that takes it next.
void B5ReadBody::escribeLote2() {
    escribeLote(lote2_, errores_, [this](const B5FixedVariableRow& fila) { writer2_->insert(fila); });
}

// A shares row is released once written: it shares no text with the row the reader fills next,
// and the next holding starts from an empty row.
void B5ReadBody::escribeLote3() {
    escribeLote(lote3_, errores_, [this](B5SharesRow& fila) {
        writer3_->insert(fila);
        fila = B5SharesRow{};
    });
}

void B5ReadBody::tearDown(const ReadRun&) {
    // Rows a failed run did not write go with it.
    lote2_.llenas = 0;
    lote3_.llenas = 0;
    lote3_.filas.fill(B5SharesRow{});
    lote2_.tenencias.fill({});
    lote3_.tenencias.fill({});
    writer2_ = nullptr;
    reader_.reset();
    aheadDeuda_.forget();
    aheadAccion_.forget();
    writer3_.reset();
    writer4_.reset();
    dropReAllocation();
}

// Type 4: the foreign rolls of file B4 as they stand, cleaned, with their TSA mark.
void B5ReadBody::deriveRealEstate(const B4WorkRow& r) {
    B5RealEstateRow& o = row4_;
    o = B5RealEstateRow{};
    const auto texto = [&](const QString& text) { return limpio(text); };
    o.Empresa = texto(r.Empresa);
    o.Cartera = texto(r.Cartera);
    o.Fecha_Proceso = fecha_;
    o.Rol = texto(r.Rol);
    o.Pais = texto(r.Pais);
    o.Local = texto(r.Local_b4);
    o.Oficina = texto(r.Oficina);
    o.Bodega = texto(r.Bodega);
    o.Estacionamiento = texto(r.Estacionamiento);
    o.Terreno = texto(r.Terreno);
    o.Casa = texto(r.Casa);
    o.Edificio = texto(r.Edificio);
    o.Piso_Completo = texto(r.Piso_Completo);
    o.Piso_InCompleto = texto(r.Piso_InCompleto);
    o.Departamento = texto(r.Departamento);
    o.Obra_en_Construcci = texto(r.Obra_en_Construcci);
    o.Otros = texto(r.Otros);
    o.Tipo_Inmueble = texto(r.Tipo_Inmueble);
    o.Destino = texto(r.Destino);
    o.Uso = texto(r.Uso);
    o.Porcen_Uso_Propio = r.Porcen_Uso_Propio;
    o.Tipo_Instrumento = texto(r.Tipo_Instrumento);
    o.Tipo_Instrumento_txt = QStringLiteral("F");
    o.Ubicacion = texto(r.Ubicacion);
    o.Fecha_de_Compra = r.Fecha_de_Compra;
    o.Moneda_Braiz = texto(r.Moneda_Braiz);
    o.Costo_Historico = r.Costo_Actualizado;
    o.Depreciacion_Acumu = r.Depreciacion_Acumu;
    o.Valor_Contable = r.Valor_Contable;
    o.Tasacion = r.Tasacion_1;
    o.Fecha_Tasacion = r.Fecha_Tasacion_1;
    o.Provision = r.Provision;
    o.Valor_Final = r.Valor_Final;
    o.Tipo_fondo = texto(r.Tipo_fondo);
    o.descripcion_fondo = texto(r.descripcion_fondo);
    o.nombre_cartera = texto(r.nombre_cartera);
    o.TSA = DM_ComunInversiones().Existe_Rol_TSA(b5_.fechaTsa, r.Empresa, r.Rol) ? QStringLiteral("SI")
                                                                                 : QStringLiteral("NO");
    o.SALDO_PLAZO_ARRIENDO = r.SALDO_PLAZO_ARRIENDO;
    o.MONTO_ARRIENDO = r.MONTO_ARRIENDO;
    o.TOTAL_M2_TERRENO = r.TOTAL_M2_TERRENO;
    o.TOTAL_M2_CONSTRUCCION = r.TOTAL_M2_CONSTRUCCION;
    o.VALOR_TASACION_TERRENO_M2 = r.VALOR_TASACION_TERRENO_M2;
    o.VALOR_TASACION_CONSTRU_M2 = r.VALOR_TASACION_CONSTRU_M2;
}

// ---- look-ups shared by the passes

QString B5ReadBody::limpio(const QString& text) const {
    return DM_Comun().ValidaCaracteresCirculares(text);
}

// The text cut to n characters, then cleaned of what the supervisor's files refuse.
QString B5ReadBody::corto(const QString& text, int n) const {
    return limpio(text.left(n));
}

// The margin mark as the file takes it: none is "N".
QString B5ReadBody::activoMargen(const QString& marca) const {
    return marca == QLatin1String("N") || marca.isEmpty() || marca == QLatin1String(" ") ? QStringLiteral("N")
                                                                                         : limpio(marca);
}

namespace {
// What a short list holds for the key, made on its first ask. A run asks a handful of keys, each
// call site by its own literal, which is found without hashing. The reference holds until the
// list's next key.
template <class Valor, class Hace>
const Valor& enLista(std::vector<std::pair<QString, Valor>>& lista, const QString& clave, Hace&& hace) {
    const auto it = std::find_if(lista.cbegin(), lista.cend(),
                                 [&](const auto& tenida) { return core::SameText(tenida.first, clave); });
    if (it != lista.cend())
        return it->second;
    return lista.emplace_back(clave, hace()).second;
}
}  // namespace

// Of each code of the object, the row in force at the date that started last: one read per object.
QString B5ReadBody::equivalencia(const QString& objeto, const QString& codigo) const {
    const QHash<QString, QString>& codigos = enLista(equivalentes_, objeto, [&] {
        const QVariant dia = core::ToQDate(core::DateOf(fecha_));
        return leeCodigos(
            QStringLiteral(
                "SELECT a.Codigo_Sistema, a.Codigo_Equiv FROM YQ_SYS_EQUIVALEN a"
                " WHERE a.Codigo_Proceso = :proceso AND a.Codigo_Objeto = :objeto"
                " AND a.Fecha_Desde <= :desde AND (a.Fecha_Hasta IS NULL OR a.Fecha_Hasta >= :hasta)"
                " AND a.Fecha_Desde = (SELECT MAX(b.Fecha_Desde) FROM YQ_SYS_EQUIVALEN b"
                " WHERE b.Codigo_Proceso = a.Codigo_Proceso AND b.Codigo_Objeto = a.Codigo_Objeto"
                " AND b.Codigo_Sistema = a.Codigo_Sistema AND b.Fecha_Desde <= :desdeB"
                " AND (b.Fecha_Hasta IS NULL OR b.Fecha_Hasta >= :hastaB))"),
            {{QStringLiteral(":proceso"), kSvs},
             {QStringLiteral(":objeto"), objeto},
             {QStringLiteral(":desde"), dia},
             {QStringLiteral(":hasta"), dia},
             {QStringLiteral(":desdeB"), dia},
             {QStringLiteral(":hastaB"), dia}});
    });
    return codigos.value(sinBlancosFinales(codigo));
}

// The second column (empty when there is none) by the first of every row of the statement; a code
// as the tables compare it.
QHash<QString, QString> B5ReadBody::leeCodigos(const QString& sql, const core::Params& params) const {
    core::Query q = db().query();
    q.setDirect(true);
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    const bool conValor = q.columnNames().size() > 1;
    QHash<QString, QString> leidos;
    while (q.next())
        if (!q.isNull(0))
            leidos.insert(sinBlancosFinales(q.asString(0)), conValor ? q.asString(1) : QString());
    return leidos;
}

bool B5ReadBody::equivalenciaMem(Equiv objeto, const QString& codigo, QString& valor) const {
    ObjetoEquivalente& o = objetos_[static_cast<std::size_t>(objeto)];
    TDM_FuncionesMemory& m = DM_FuncionesMemory();
    if (!o.conCodigos)
        o.conCodigos = m.hasEquivalencesFor(o.proceso, o.objeto, fecha_);
    if (!*o.conCodigos)
        return false;
    if (!o.codigo || *o.codigo != codigo) {
        o.codigo = codigo;
        m.Busca_Equivalencia_Mem(o.proceso, o.objeto, codigo, fecha_, o.valor, o.hallado);
    }
    if (o.hallado)
        valor = o.valor;
    return o.hallado;
}

bool B5ReadBody::parametro(const QString& proceso, const QString& nombre, QString& valor) const {
    const Par clave(proceso, nombre);
    auto hallado = parametros_.constFind(clave);
    if (hallado == parametros_.cend()) {
        QString v;
        std::optional<QString> leido;
        if (DM_Comun().Busca_param_proceso(proceso, nombre, v))
            leido = v;
        hallado = parametros_.insert(clave, leido);
    }
    if (*hallado)
        valor = **hallado;
    return hallado->has_value();
}

QString B5ReadBody::paisEmisor(const QString& emisor) const {
    return leeUnaVez(paises_, emisor, [&] {
        TDM_Identidad_Direccion& id = DM_Identidad_Direccion();
        return DM_Paises().Pais_Para_CodGeo(
            id.Codigo_Geo_IdDir(emisor, id.default_direccion(emisor, fecha_)));
    });
}

// "CUI" when the ticker, else the portfolio, is classified as a single investment account, and the
// portfolio is the company's. The classified codes are few: they are read once.
QString B5ReadBody::metodoCui(const QString& cartera, const QString& nemotecnico) const {
    if (!cuiNemos_) {
        QSet<QString> nemos, carteras;
        core::Query q = db().query();
        q.prepare(QStringLiteral(
            "SELECT a.OBJETO, a.ELEMENTO FROM YQ_SYS_CLASIF_OBJ a, YQ_SYS_EST_CLA b WHERE a.CODIGO_CLASIF ="
            " 'CLAFON-132' AND b.CODIGO_OBJETO = a.CODIGO_CLASIF AND b.NODO = a.NODO"
            " AND a.OBJETO IN ('NEMOTECNIC', 'NEMRVAR', 'CARTERA')"));
        q.exec();
        while (q.next()) {
            if (q.isNull(1))
                continue;
            (sinBlancosFinales(q.asString(0)) == QLatin1String("CARTERA") ? carteras : nemos)
                .insert(sinBlancosFinales(q.asString(1)));
        }
        cuiNemos_ = nemos;
        cuiCarteras_ = carteras;
    }
    if (cuiNemos_->isEmpty() && cuiCarteras_->isEmpty())
        return QString();
    const QString c = cartera.trimmed();
    if (!cuiNemos_->contains(sinBlancosFinales(nemotecnico.trimmed())) &&
        !cuiCarteras_->contains(sinBlancosFinales(c)))
        return QString();
    const bool deLaEmpresa = leeUnaVez(carterasEmpresa_, c, [&] {
        core::Query q = db().query();
        q.prepare(QStringLiteral(
            "SELECT 1 FROM YQ_FIN_CARTERAS c WHERE c.COD_EMPRESA = :empresa AND c.COD_CARTERA = :cartera"));
        q.bind(QStringLiteral(":empresa"), empresaUsuario_);
        q.bind(QStringLiteral(":cartera"), c);
        q.exec();
        return q.next();
    });
    return deLaEmpresa ? QStringLiteral("CUI") : QString();
}

// The custodian's country risk, for the holdings the supervisor counts as other investments abroad.
QString B5ReadBody::riesgoPaisCustodia(const QString& custodia, const QString& nemotecnico,
                                       const QString& instrumento, ErrorList& errores) const {
    QString riesgo, codigo;
    if (equivalenciaMem(Equiv::OtrasInversionesNemo, nemotecnico, codigo) ||
        equivalenciaMem(Equiv::OtrasInversionesInstrum, instrumento, codigo)) {
        const std::optional<QString> leido = leeUnaVez(riesgosCustodia_, custodia.trimmed(), [&] {
            core::Query q = db().query();
            q.prepare(QStringLiteral(
                "SELECT c.CLASIF_RIESGO FROM YQ_SYS_ID_DIR a, YQ_SYS_DESC_GEO b, YQ_SYS_PAIS c"
                " WHERE a.CODIGO_IDENTIDAD = :custodia AND b.COD_DESC_DIVISION = a.CODIGO_GEO AND "
                "c.COD_PAIS = b.COD_PAIS"));
            q.bind(QStringLiteral(":custodia"), custodia.trimmed());
            q.exec();
            return q.next() ? std::optional<QString>(q.asString(0).trimmed()) : std::nullopt;
        });
        if (leido) {
            riesgo = *leido;
        } else {
            errores.Inserta_Errores(
                QStringLiteral(" Clasificación de Riesgo País Custodia"),
                QStringLiteral("No existe Clasificacion de Riesgo de País para Custodia :") + custodia);
        }
    }
    return riesgo;
}

// The issuer's regulator for the instrument; mostly the holding before's.
QString B5ReadBody::regulador(const QString& emisor, const QString& instrumento) const {
    if (ultimoRegulador_ && ultimoRegulador_->first.first == emisor &&
        ultimoRegulador_->first.second == instrumento)
        return ultimoRegulador_->second;
    const Par clave(emisor, instrumento);
    QString leido = leeUnaVez(reguladores_, clave, [&] {
        const QString identidad = DM_ComunInversiones().leer_regulador(emisor, instrumento, fecha_);
        double rut = 0;
        QString digito, nombre;
        if (identidad.trimmed().isEmpty() ||
            !DM_ComunInversiones().Valores_Identidad(identidad, rut, digito, nombre))
            return QString();
        return nombre;
    });
    ultimoRegulador_.emplace(clave, leido);
    return leido;
}

// The custodian's trade name, empty when the custodian (of that kind, when one is named) is unknown.
QString B5ReadBody::custodio(const QString& custodia, const QString& juridico) const {
    return leeUnaVez(custodios_, Par(custodia, juridico), [&] {
        QString nombre, fantasia, nombres, credencial;
        bool found = false;
        DM_Identidad_Direccion().Leer_Identidad(custodia, juridico, nombre, fantasia, nombres, credencial,
                                                found);
        return found ? nombre : QString();
    });
}

// The issuer's registered name, or its trade name; empty when it has none.
QString B5ReadBody::nombreIdentidad(const QString& emisor, bool fantasia) const {
    return leeUnaVez(fantasia ? fantasias_ : razones_, emisor, [&] {
        core::Query q = db().query();
        q.prepare(
            fantasia ? QStringLiteral(
                           "SELECT Nombre_Fanta_Mat FROM YQ_SYS_IDENTIDAD WHERE CODIGO_IDENTIDAD = :emisor")
                     : QStringLiteral(
                           "SELECT Razon_social_pat FROM YQ_SYS_IDENTIDAD WHERE CODIGO_IDENTIDAD = :emisor"));
        q.bind(QStringLiteral(":emisor"), emisor);
        q.exec();
        return q.next() ? q.asString(0) : QString();
    });
}

namespace {

// A node as the database compares two numeric columns: by its value; none for one stored as text.
std::optional<double> nodoNumerico(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::LongLong:
            return static_cast<double>(*static_cast<const qlonglong*>(v.constData())) + 0.0;
        case QMetaType::Int:
            return static_cast<double>(*static_cast<const int*>(v.constData())) + 0.0;
        case QMetaType::Double:
            return *static_cast<const double*>(v.constData()) + 0.0;
        default:
            return std::nullopt;
    }
}

// The code's key: its bytes as the reader gives them, else its text.
const CodeKey& claveDe(const core::WorkTableReader& q, int column, CodeKey& clave) {
    QByteArrayView bytes;
    if (q.utf8(column, bytes))
        return clave.clear().add(bytes);
    return clave.clear().add(q.text(column));
}

}  // namespace

// A later row of a ticker takes its place, as it would in a hash by ticker.
void B5ReadBody::Clasificacion::pon(const CodeKey& nemo, const QString& descripcion) {
    if (descripciones.empty() || descripciones.back() != descripcion ||
        descripciones.back().isNull() != descripcion.isNull())
        descripciones.push_back(descripcion);
    bool nuevo = false;
    nemos.add(nemo, nuevo) = descripciones.size();
}

QString B5ReadBody::Clasificacion::de(const QString& nemo) const {
    const std::size_t* lugar = nemos.find(core::Trim(nemo));
    return lugar == nullptr ? QString() : descripciones[*lugar - 1];
}

// The description of each ticker's node under the code, the ticker as the tables compare it. A
// classification has few nodes: they are read once and matched here, not looked up per ticker.
// None when a node is stored as text, which only the database compares as it would.
std::unique_ptr<B5ReadBody::Clasificacion> B5ReadBody::clasificacionPorNodos(const QString& codigo,
                                                                             qsizetype previstos) {
    QHash<double, QString> descripciones;
    core::Query nodos = db().query();
    nodos.prepare(
        QStringLiteral("SELECT Nodo, Descripcion_Nodo FROM YQ_SYS_EST_CLA WHERE Codigo_Objeto = :codigo"));
    nodos.bind(QStringLiteral(":codigo"), codigo);
    nodos.exec();
    while (nodos.next()) {
        const std::optional<double> nodo = nodoNumerico(nodos.value(0));
        if (!nodo)
            return nullptr;
        descripciones.insert(*nodo, nodos.asString(1));
    }
    auto leidos = std::make_unique<Clasificacion>();
    leidos->nemos.reserve(previstos);
    core::WorkTableReader q(db(),
                            QStringLiteral("SELECT Elemento, Nodo FROM YQ_SYS_CLASIF_OBJ"
                                           " WHERE Objeto = 'NEMRVAR' AND Codigo_Clasif = :codigo"),
                            {{QStringLiteral(":codigo"), codigo}});
    CodeKey clave;
    while (q.next()) {
        if (!q.isNumber(1))
            return nullptr;
        const auto descripcion = descripciones.constFind(q.number(1) + 0.0);
        if (descripcion != descripciones.cend() && !q.isNull(0))
            leidos->pon(claveDe(q, 0, clave), *descripcion);
    }
    return leidos;
}

// The node of the ticker's classification under the code; every ticker's of the code in one read.
QString B5ReadBody::clasificacionNemrvar(const QString& nemotecnico, const QString& codigo) const {
    if (ultimaClasificacion_ && ultimaClasificacion_->first == codigo)
        return ultimaClasificacion_->second->de(nemotecnico);
    const QString clave = core::Trim(codigo);
    auto nodos = std::find_if(clasificaciones_.cbegin(), clasificaciones_.cend(),
                              [&](const auto& leida) { return leida.first == clave; });
    if (nodos == clasificaciones_.cend()) {
        // Room for about a ticker per row of the selection.
        std::unique_ptr<Clasificacion> leidos = clasificacionPorNodos(clave, aheadAccion_.total);
        if (!leidos) {
            leidos = std::make_unique<Clasificacion>();
            core::WorkTableReader q(
                db(),
                QStringLiteral("SELECT a.Elemento, b.Descripcion_Nodo FROM YQ_SYS_CLASIF_OBJ a,"
                               " YQ_SYS_EST_CLA b WHERE a.Objeto = 'NEMRVAR' AND a.Codigo_Clasif ="
                               " :codigo AND b.Codigo_Objeto = a.Codigo_Clasif AND b.Nodo = a.Nodo"),
                {{QStringLiteral(":codigo"), clave}});
            CodeKey nemo;
            TextoLeido descripcion;
            while (q.next()) {
                if (q.isNull(0))
                    continue;
                descripcion.lee(q, 1);
                leidos->pon(claveDe(q, 0, nemo), descripcion.texto());
            }
        }
        clasificaciones_.emplace_back(clave, std::move(leidos));
        nodos = std::prev(clasificaciones_.cend());
    }
    ultimaClasificacion_.emplace(codigo, nodos->second.get());
    return nodos->second->de(nemotecnico);
}

// The number as SUM() over the one value gives it; false for text that is no number, which only
// the statement itself reads as it would.
bool B5ReadBody::numeroLlano(const core::Query& q, int column, double& valor) {
    // A number, or text that reads as one, other than zero: the reading all but every row takes.
    // Zero may have been NULL, which reads so too, or blank text, which is no number here.
    try {
        valor = q.asDouble(column);
    } catch (const core::DbError&) {
        valor = 0;
        return false;
    }
    if (valor != 0)
        return true;
    valor = 0;
    if (q.isNull(column))
        return true;
    const QVariant v = q.value(column);
    switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::Double:
            valor = v.toDouble();
            return true;
        default:
            break;
    }
    bool ok = false;
    valor = v.toString().toDouble(&ok);
    return ok;
}

// The same over the work-table reader, as core::Query reads the column.
bool B5ReadBody::numeroLlano(const core::WorkTableReader& q, int column, double& valor) {
    try {
        valor = q.number(column);
    } catch (const core::DbError&) {
        valor = 0;
        return false;
    }
    if (valor != 0)
        return true;
    valor = 0;
    if (q.isNull(column))
        return true;
    // A stored number's text reads as it; a text must.
    QByteArrayView bytes;
    bool ok = false;
    if (q.utf8(column, bytes))
        QString::fromUtf8(bytes).toDouble(&ok);
    else
        q.text(column).toDouble(&ok);
    return ok;
}

const CodeKey& B5ReadBody::claveMercado(const QString& transaccion, const QString& folio, double item) {
    thread_local CodeKey clave;
    return clave.clear().add(transaccion).add(folio).add(item);
}

// A holding's market rows as its own statements would find them; null when there are none.
const B5ReadBody::FilaMercado* B5ReadBody::filaMercado(const QString& transaccion, const QString& folio,
                                                       double item) const {
    if (!mercado_) {
        CodeTable<FilaMercado> filas;  // kept only when read whole
        filas.reserve(aheadDeuda_.total);  // a row for each debt holding, mostly
        core::WorkTableReader q(
            db(),
            QStringLiteral("SELECT Transaccion, Folio_Interno, Item_Omd, Motivo_Inv, Valor_Nominal, Duration "
                           "FROM YQ_RES_MERCADO WHERE Fecha_Cierre = :fecha AND Empresa = :empresa"),
            {{QStringLiteral(":fecha"), comoFecha(fecha_)},
             {QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario}});
        CodeKey clave;
        TextoLeido motivo;
        while (q.next()) {
            double item = 0;
            if (!numeroLlano(q, 2, item) || (item == 0 && q.isNull(2)))
                continue;  // no item a holding binds compares equal to it
            clave.clear();
            for (int column : {0, 1}) {
                QByteArrayView bytes;
                if (q.utf8(column, bytes))
                    clave.add(bytes);
                else
                    clave.add(q.text(column));
            }
            bool nueva = false;
            FilaMercado& f = filas.add(clave.add(item), nueva);
            if (++f.filas > 1)
                continue;
            motivo.lee(q, 3);
            f.motivo = motivo.texto();
            f.motivoNulo = f.motivo.isEmpty() && q.isNull(3);
            if (!numeroLlano(q, 4, f.nominal) || !numeroLlano(q, 5, f.duracion))
                f.filas = 2;
        }
        mercado_ = std::move(filas);
    }
    return mercado_->find(claveMercado(transaccion, folio, item));
}

// False when no row of the statement's first column holds the code: the holding's own look-up in
// that table would find nothing, and is skipped. The statement reads the table once a run.
// Kept by statement, then by its parameters' values, compared as they are: nothing is formatted or
// copied per holding to find them.
bool B5ReadBody::puedeTener(const QString& sql, const QString& codigo, const core::Params& params) const {
    // A call site passes its own literal: the same characters, found without reading them.
    auto leidos = std::find_if(conFilas_.begin(), conFilas_.end(), [&](const ConFilas& c) {
        return core::SameText(c.sql, sql) && c.params == params;
    });
    if (leidos == conFilas_.end()) {
        conFilas_.push_back(ConFilas{sql, params, leeCodigos(sql, params)});
        leidos = std::prev(conFilas_.end());
    }
    return leidos->codigos.contains(sinBlancosFinales(codigo));
}

// The ticker's master row (the first, as a look-up by ticker reads it). Those of the file B2 rows the
// shares selection reads (foreign, or a national fund) are read together, through a join that grows
// with those rows, not with the master; any other ticker (a fund of file B1) is looked up by itself.
const B5ReadBody::FilaRvari& B5ReadBody::filaRvari(const QString& nemotecnico) const {
    if (!rvariLeido_) {
        rvariLeido_ = true;
        rvari_.reserve(aheadAccion_.total);  // mostly a ticker per row of the selection
        const generator::Scope s = generator::scopeOf(run_, QStringLiteral("b."));
        const core::InList fondos = core::makeInList(QStringLiteral("fondoRvari_"), kFondosB5);
        core::Params params = s.params;
        params << fondos.params;
        params.append({QStringLiteral(":fecha"), core::ToQDate(core::DateOf(fecha_))});
        core::WorkTableReader q(
            db(),
            QStringLiteral("SELECT r.Codigo_Nemotecnico, r.Fecha_Desde, r.Codigo_Identidad, r.Descripcion"
                           " FROM YQ_SUP_1835_B2 b JOIN YQ_FIN_NEM_RVARI r"
                           " ON r.Codigo_Nemotecnico = b.Nemotecnico WHERE b.Fecha_Proceso = :fecha"
                           " AND (b.Pais <> 'CL' OR b.Instrumento_Equiv IN ") +
                fondos.sql + QStringLiteral(")") + s.sql,
            params);
        TextoLeido identidad, descripcion;
        // A ticker comes once per row of the file and once per row of its master: the earliest
        // master row stays, as the table's order by ticker and date gives it first.
        while (q.next()) {
            QByteArrayView bytes;
            bool nuevo = false;
            NemoRvari& kept =
                q.utf8(0, bytes) ? rvari_.add(bytes, nuevo) : rvari_.add(q.text(0), nuevo);
            const std::string desde = q.utf8(1, bytes) ? std::string(bytes.data(), static_cast<std::size_t>(bytes.size()))
                                                       : q.text(1).toStdString();
            if (!nuevo && !masTemprana(desde, kept.desde))
                continue;
            kept.desde = desde;
            const bool otra = identidad.lee(q, 2) | descripcion.lee(q, 3);
            if (otra || rvariFilas_.empty())
                rvariFilas_.push_back(
                    FilaRvari{true, identidad.nulo(), descripcion.nulo(), identidad.texto(), descripcion.texto()});
            kept.fila = rvariFilas_.size();
        }
    }
    bool nuevo = false;
    NemoRvari& kept = rvari_.add(nemotecnico, nuevo);
    if (nuevo) {
        core::Query q = db().query();
        q.prepare(QStringLiteral(
            "SELECT Codigo_Identidad, Descripcion FROM YQ_FIN_NEM_RVARI WHERE Codigo_Nemotecnico = :nemo"));
        q.bind(QStringLiteral(":nemo"), nemotecnico);
        q.exec();
        rvariFilas_.push_back(q.next() ? FilaRvari{true, q.isNull(0), q.isNull(1), q.asString(0), q.asString(1)}
                                       : FilaRvari{});
        kept.fila = rvariFilas_.size();
    }
    return rvariFilas_[kept.fila - 1];
}

QString B5ReadBody::grupoCartera(const QString& cartera) const {
    core::Query q = db().query();
    q.prepare(QStringLiteral(
        "SELECT b.DESCRIPCION_NODO FROM YQ_SYS_CLASIF_OBJ a, YQ_SYS_EST_CLA b, YQ_FIN_CARTERAS c"
        " WHERE a.ELEMENTO = :cartera AND a.OBJETO = 'CARTERA' AND a.CODIGO_CLASIF = 'GRUPO'"
        " AND b.CODIGO_OBJETO = 'GRUPO' AND a.NODO = b.NODO AND c.COD_EMPRESA = :empresa AND c.COD_CARTERA = "
        ":cartera2"));
    q.bind(QStringLiteral(":cartera"), cartera);
    q.bind(QStringLiteral(":cartera2"), cartera);
    q.bind(QStringLiteral(":empresa"), empresaUsuario_);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

// The equity effect: a process parameter by instrument, portfolio or company, else by whether the
// portfolio's group is life insurance; not ok when the portfolio has no group. The holdings of one
// issuer's series under one motive share it: it is worked out once.
B5ReadBody::Efecto B5ReadBody::efectoPatrimonio(const QString& empresa, const QString& cartera,
                                                const QString& emisor, const QString& instrumento,
                                                const QString& serie, const QString& motivo) {
    const ClaveEfecto clave{empresa.trimmed(),     cartera.trimmed(), emisor.trimmed(),
                            instrumento.trimmed(), serie.trimmed(),   motivo};
    return leeUnaVez(efectos_, clave,
                     [&] { return leeEfecto(empresa, cartera, emisor, instrumento, serie, motivo); });
}

// What each holding replays of its effect: the session's group, the error row (false) when the
// portfolio has none.
bool B5ReadBody::aplicaEfecto(const Efecto& e, const QString& cartera, ErrorList& errores, QString& efecto) {
    if (e.porGrupo)
        DM_Variables_Menu().sGrupo_Cartera = e.grupo;
    if (!e.ok) {
        errores.Inserta_Errores(QStringLiteral(" Clasificacion Cartera (GRUPO) "),
                                QStringLiteral("No Existe Clasificacion de cartera :") + cartera);
        return false;
    }
    efecto = e.efecto;
    return true;
}

B5ReadBody::Efecto B5ReadBody::leeEfecto(const QString& empresa, const QString& cartera,
                                         const QString& emisor, const QString& instrumento,
                                         const QString& serie, const QString& motivo) {
    Efecto e;
    QString valorizacion;
    valuaciones_.Busca_Valor_Super_Mem(QStringLiteral("SVS"), empresa.trimmed(), cartera_,
                                       DM_Variables_Menu().sPais_Usuario, emisor.trimmed(),
                                       instrumento.trimmed(), serie.trimmed(), motivo, valorizacion);
    const QString proceso = QStringLiteral("EFECTPATRI");
    for (const QString& clave : {instrumento.trimmed(), cartera.trimmed(), empresa.trimmed()}) {
        if (parametro(proceso, clave, e.efecto)) {
            e.ok = true;
            return e;
        }
    }
    const QString c = cartera.trimmed();
    auto it = grupos_.constFind(c);
    if (it == grupos_.constEnd())
        it = grupos_.insert(c, grupoCartera(c));
    e.porGrupo = true;
    e.grupo = it.value();
    if (e.grupo.isEmpty())
        return e;
    e.ok = true;
    if (valorizacion == QLatin1String("COMPRA"))
        e.efecto = QStringLiteral("NA");
    else
        e.efecto = e.grupo != QLatin1String("VIDA") ? QStringLiteral("SI") : QStringLiteral("NO");
    return e;
}

// The ticker's extra datum of the type for the portfolio in force at the date; empty when none.
QString B5ReadBody::datoAdicional(const QString& nemotecnico, const QString& cartera,
                                  const QString& tipo) const {
    // Each type's parameters are built once: a holding asks a few types.
    const core::Params& porTipo = enLista(tiposDato_, tipo, [&] {
        return core::Params{{QStringLiteral(":tipo"), tipo}};
    });
    if (!puedeTener(QStringLiteral("SELECT NEMOTECNICO FROM YQ_FIN_NEM_DATADI_UNI WHERE TIPO_DATO = :tipo"),
                    nemotecnico.trimmed(), porTipo))
        return QString();
    core::Query q = db().query();
    q.prepare(QStringLiteral(
        "SELECT c.VALOR FROM YQ_FIN_NEM_DATADI_UNI c WHERE c.NEMOTECNICO = :nemo AND c.CARTERA = :cartera"
        " AND c.TIPO_DATO = :tipo AND c.FECHA_DESDE = (SELECT MAX(d.FECHA_DESDE) FROM YQ_FIN_NEM_DATADI_UNI d"
        " WHERE d.NEMOTECNICO = c.NEMOTECNICO AND d.TIPO_DATO = c.TIPO_DATO AND d.CARTERA = c.CARTERA"
        " AND d.FECHA_DESDE <= :f1 AND (d.FECHA_HASTA >= :f2 OR d.FECHA_HASTA IS NULL))"));
    q.bind(QStringLiteral(":nemo"), nemotecnico.trimmed());
    q.bind(QStringLiteral(":cartera"), cartera.trimmed());
    q.bind(QStringLiteral(":tipo"), tipo);
    q.bindDate(QStringLiteral(":f1"), fecha_);
    q.bindDate(QStringLiteral(":f2"), fecha_);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

const generator::ReadFile& b5ReadFile() {
    static const generator::ReadFile file = [] {
        generator::ReadFile f;
        f.archivo = QStringLiteral("B5");
        f.caption = kCaptionGeneracionB5;
        f.workTable = QStringLiteral("YQ_SUP_1835_B5_2");
        f.missingPortfolio = QStringLiteral("Seleccione una Cartera");
        f.questionCaption = QStringLiteral("Generación Archivo B5");
        f.replaceQuestion = QStringLiteral("Generación de Archivo Ya Existe, Reemplaza");
        f.reading = QStringLiteral("Procesando Archivo B5 (1835)");
        // No foreign holding at all is a finished run: the tables keep only their hand-kept rows.
        f.noRows = QString();
        return f;
    }();
    return file;
}

std::vector<B5Selection> B5ReadBody::selections(const ReadRun& run) {
    fecha_ = run.form.fechaProceso;
    std::vector<B5Selection> out;
    for (const Pass pass : {Pass::FixedVariable, Pass::Shares}) {
        Selection s = selection(run, pass);
        out.push_back({std::move(s.sql), std::move(s.params)});
    }
    return out;
}

std::vector<B5Selection> b5Selections(const generator::ReadRun& run, const B5Inputs& b5) {
    B5ReadBody body(b5);
    return body.selections(run);
}

generator::ReadOutcome ejecutaLecturaB5(const generator::Inputs& form, const B5Inputs& b5,
                                        generator::ErrorList& errores,
                                        const generator::ReadOptions& opciones) {
    B5ReadBody body(b5);
    return generator::runReadStep(b5ReadFile(), form, errores, body, opciones);
}

}  // namespace circular1835::b5
