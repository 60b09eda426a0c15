// The loaders of the coupon development table.

#include "valuation/coupons/CouponLoaders.h"

#include <QHash>
#include <QRegularExpression>
#include <bit>
#include <memory>
#include <vector>

#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/coupons/CouponTableText.h"

namespace {

const QString kTitulo = QStringLiteral("Carga en Memoria Tabla de Desarrollo");
const QString kTituloPrepago = QStringLiteral("Carga en Memoria Tabla de Desarrollo(Prepago)");
const QString kTituloFlotante = QStringLiteral("Definición Tabla de Desarrollo Tasa Flotante");
const QString kLF = QStringLiteral("\n");

core::Database& database() {
    return dmBaseDatos().Conexion_BaseDatos;
}

QString dayOf(const QString& column) {
    return database().dialect().dateToDay(column);
}

struct SeriesKey {
    const QString& emisor;
    const QString& instrumento;
    const QString& serie;
};

void bindKey(core::Query& q, const SeriesKey& key) {
    q.bind(QStringLiteral(":serie"), key.serie);
    q.bind(QStringLiteral(":instrumento"), key.instrumento);
    q.bind(QStringLiteral(":emisor"), key.emisor);
}

const QString kKeyFilter = QStringLiteral(
    " WHERE a.Serie = :serie AND a.Codigo_Instrumento = :instrumento AND a.Codigo_Emisor = :emisor");

// Rows whose version day is the latest one on or before :fecha among the rows of 'versions' for
// the same series (the development table itself, or the descriptor for the prepayment rows).
QString latestVersionFilter(const QString& versions) {
    return QStringLiteral(
               " AND %1 = (SELECT MAX(%2) FROM %3 v"
               " WHERE v.Serie = a.Serie AND v.Codigo_Instrumento = a.Codigo_Instrumento"
               "   AND v.Codigo_Emisor = a.Codigo_Emisor AND %2 <= :fecha)")
        .arg(dayOf(QStringLiteral("a.Fecha_Vig")), dayOf(QStringLiteral("v.Fecha_Vig")), versions);
}

// "Emisor      : E " LF "Instrumento : I " LF "Serie       : S " LF, the block every fixed text ends with.
QString seriesBlock(const SeriesKey& key) {
    return QStringLiteral("Emisor      : ") + key.emisor + QStringLiteral(" ") + kLF +
           QStringLiteral("Instrumento : ") + key.instrumento + QStringLiteral(" ") + kLF +
           QStringLiteral("Serie       : ") + key.serie + QStringLiteral(" ") + kLF;
}

enum class RowSource { Fixed, Prepayment };

struct RowLoad {
    RowSource source = RowSource::Fixed;
    bool bulletShortcut = false;  // amortisation type "S" loads nothing
    QString title;
    QString tooManyHead;
    bool tooManyNamesSeries = false;
    QString mismatchHead;
};

QString tooManyText(const RowLoad& load, const SeriesKey& key, int bound) {
    return load.tooManyHead + kLF + QStringLiteral("Maximo: ") + QString::number(bound) + kLF +
           (load.tooManyNamesSeries ? seriesBlock(key) : QString()) +
           QStringLiteral("Se aborta proceso. Contactese con soporte XJV");
}

// Stores the i-th row in coupon i and checks the count; the texts differ by loader.
void readRows(core::Query& q, TArray_Mem_Desarr& table, const SeriesKey& key, const QString& sTipo_Amortizac,
              int iNro_Cupones, double fTasa_Emision, const RowLoad& load, QString& Modulo_Err,
              QString& String_Err, bool& Result) {
    const int bound = table.lastCoupon;
    q.exec();
    int i = 1;
    while (q.next()) {
        if (load.bulletShortcut && sTipo_Amortizac == QLatin1String("S")) {
            return;
        }
        if (i > bound || i >= static_cast<int>(table.size())) {
            Modulo_Err = load.title;
            String_Err = tooManyText(load, key, bound);
            Result = false;
            return;
        }
        TRegArrayMemDesarr& c = table[i];
        c.Nro_Cupon = load.source == RowSource::Fixed ? q.asInt(0) : q.asDouble(0);
        c.Interes = q.asDouble(1);
        c.Amortizacion = q.asDouble(2);
        c.Saldo_Insoluto = q.asDouble(3);
        c.Valor_Cupon = c.Interes + c.Amortizacion;
        const double rate = load.source == RowSource::Fixed ? fTasa_Emision : q.asDouble(4);
        c.Valor_Tasa = rate;
        c.Tasa_Flujo = rate;
        ++i;
    }
    const int n = i - 1;
    if (n == 0) {
        Modulo_Err = load.title;
        String_Err = QStringLiteral("No se encontró Tabla de Desarrollo para: ") + kLF + seriesBlock(key);
        Result = false;
    } else if (n != iNro_Cupones) {
        Modulo_Err = load.title;
        String_Err = load.mismatchHead + kLF +
                     QStringLiteral("indicados en el descriptor y los encontrados") + kLF +
                     QStringLiteral("en la tabla de desarrollo para:") + kLF + seriesBlock(key) +
                     QStringLiteral("En Descriptor : ") + QString::number(iNro_Cupones) +
                     QStringLiteral(" cupones.") + kLF + QStringLiteral("En Tabla de desarrollo : ") +
                     QString::number(n) + QStringLiteral(" cupones.");
        Result = false;
    }
}

RowLoad fixedLoad(bool bulletShortcut) {
    RowLoad load;
    load.bulletShortcut = bulletShortcut;
    load.title = kTitulo;
    load.tooManyHead = QStringLiteral("Se detecto problema con máximo de cupones.");
    load.mismatchHead = QStringLiteral("Existe una inconsistencia entre los cupones");
    return load;
}

// Only the current prepayment loader marks its count mismatch as a prepayment one.
RowLoad prepaymentLoad(bool dated) {
    RowLoad load;
    load.source = RowSource::Prepayment;
    load.title = kTituloPrepago;
    load.tooManyHead = QStringLiteral("Se detecto problema con maximo de cupones.");
    load.tooManyNamesSeries = true;
    load.mismatchHead = dated ? QStringLiteral("Existe una inconsistencia entre los cupones")
                              : QStringLiteral("Existe una inconsistencia entre los cupones (Prepago)");
    return load;
}

const QString kFixedColumns =
    QStringLiteral("SELECT a.Numero_de_Cupon, a.Interes_Cupon, a.Amortiz_Cupon, a.Saldo_Insol_Cupon");
const QString kPrepaymentColumns = kFixedColumns + QStringLiteral(", a.Tasa_Prepago");
const QString kCouponOrder = QStringLiteral(" ORDER BY a.Numero_de_Cupon");

// The configured name becomes part of the statement: only a plain identifier, optionally
// qualified by its owner, is accepted.
QString localFlowsTable() {
    static const QRegularExpression identifier(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    const QString name = DM_Global_Var().sNombre_Tabla_Flujos_Pdrx.trimmed();
    if (!identifier.match(name).hasMatch()) {
        throw core::DbError(QStringLiteral("Nombre de tabla de flujos no válido: '%1'").arg(name));
    }
    return name;
}

// The rows a sized load left in coupons 1..last, kept while a batch is open.
struct LoadedRows {
    std::vector<TRegArrayMemDesarr> coupons;
    int lastCoupon = 0;
};

// Everything that shapes a sized load's rows. Built from the caller's strings without new text:
// a batch looks up one per holding, so the lookup must cost far less than the rows it saves.
struct BatchKey {
    QString sizingKind;
    QString emisor;
    QString instrumento;
    QString serie;
    bool dated = false;
    double day = 0;
    QString tipoAmortizac;
    int nroCupones = 0;
    quint64 tasaEmision = 0;  // the bits, so every distinct rate is its own key
    QString sql;

    friend bool operator==(const BatchKey& a, const BatchKey& b) {
        return a.nroCupones == b.nroCupones && a.tasaEmision == b.tasaEmision && a.dated == b.dated &&
               a.day == b.day && a.serie == b.serie && a.instrumento == b.instrumento && a.emisor == b.emisor &&
               a.sizingKind == b.sizingKind && a.tipoAmortizac == b.tipoAmortizac && a.sql == b.sql;
    }
    // The statement is compared, not hashed: it follows from the other fields and is long.
    friend size_t qHash(const BatchKey& key, size_t start = 0) {
        return qHashMulti(start, key.serie, key.instrumento, key.emisor, key.sizingKind, key.day,
                          key.tipoAmortizac, key.nroCupones, key.tasaEmision);
    }
};

using BatchMemo = QHash<BatchKey, LoadedRows>;

thread_local std::unique_ptr<BatchMemo> tBatchMemo;

BatchKey batchKey(const QString& sizingKind, const SeriesKey& key, const TDateTime* dFecha_Vig, const QString& sql,
                  const QString& sTipo_Amortizac, int iNro_Cupones, double fTasa_Emision) {
    BatchKey k;
    k.sizingKind = sizingKind;
    k.emisor = key.emisor;
    k.instrumento = key.instrumento;
    k.serie = key.serie;
    k.dated = dFecha_Vig != nullptr;
    k.day = dFecha_Vig ? core::DateOf(*dFecha_Vig) : 0;
    k.tipoAmortizac = sTipo_Amortizac;
    k.nroCupones = iNro_Cupones;
    k.tasaEmision = std::bit_cast<quint64>(fTasa_Emision);
    k.sql = sql;
    return k;
}

// The steps every development-table loader shares: sizing by sizingKind (none when empty; a
// dated load sizes and binds :fecha with dFecha_Vig), reset, then the rows of sql stored and counted.
void loadRows(TArray_Mem_Desarr& table, const QString& sizingKind, const SeriesKey& key,
              const TDateTime* dFecha_Vig, const QString& sql, const QString& sTipo_Amortizac,
              int iNro_Cupones, double fTasa_Emision, const RowLoad& load, QString& Modulo_Err,
              QString& String_Err, bool& Result) {
    Result = true;
    auto& dm = DM_Tabla_Mem_Desarr_TFija();
    // Only a sized load is kept: an unsized one depends on the session's bound and the table's size.
    const bool memo = tBatchMemo && !sizingKind.isEmpty();
    BatchKey memoKey;
    if (memo) {
        memoKey = batchKey(sizingKind, key, dFecha_Vig, sql, sTipo_Amortizac, iNro_Cupones, fTasa_Emision);
        const auto found = tBatchMemo->constFind(memoKey);
        if (found != tBatchMemo->constEnd()) {
            const LoadedRows& rows = *found;
            if (table.size() < rows.coupons.size() + 1) {
                table.resize(rows.coupons.size() + 1);
            }
            std::copy(rows.coupons.begin(), rows.coupons.end(), table.begin() + 1);
            table.lastCoupon = rows.lastCoupon;
            DM_Variables_Menu().Max_Nro_Cupones = rows.lastCoupon;
            return;
        }
    }
    if (!sizingKind.isEmpty()) {
        dm.Asigna_Numero_de_cupones(table, sizingKind, key.emisor, key.instrumento, key.serie,
                                    dFecha_Vig ? *dFecha_Vig : core::kNullDate, Modulo_Err, String_Err,
                                    Result);
        if (!Result) {
            return;
        }
    } else {
        // Rows that are not sized first take the session's bound in force.
        table.lastCoupon = DM_Variables_Menu().Max_Nro_Cupones;
    }
    dm.Inicializa_Mem_Desarr(table);
    core::Query q(database());
    q.prepare(sql);
    bindKey(q, key);
    if (dFecha_Vig) {
        q.bindDate(QStringLiteral(":fecha"), core::DateOf(*dFecha_Vig));
    }
    readRows(q, table, key, sTipo_Amortizac, iNro_Cupones, fTasa_Emision, load, Modulo_Err, String_Err,
             Result);
    if (memo && Result) {
        const int last = coupons::lastSlot(table);
        LoadedRows rows;
        rows.lastCoupon = table.lastCoupon;
        if (last >= 1) {
            rows.coupons.assign(table.begin() + 1, table.begin() + last + 1);
        }
        tBatchMemo->insert(memoKey, std::move(rows));
    }
}

QString prepaymentSql(const QString& columns, bool dated) {
    return columns + QStringLiteral(" FROM YQ_FIN_DESARR_PREPAG a") + kKeyFilter +
           (dated ? latestVersionFilter(QStringLiteral("YQ_FIN_DESCRIPTOR")) : QString());
}

bool prepaymentExists(const SeriesKey& key, const TDateTime* dFecha_Vig) {
    try {
        core::Query q(database());
        q.prepare(prepaymentSql(QStringLiteral("SELECT a.Numero_de_Cupon"), dFecha_Vig != nullptr));
        bindKey(q, key);
        if (dFecha_Vig) {
            q.bindDate(QStringLiteral(":fecha"), core::DateOf(*dFecha_Vig));
        }
        q.exec();
        return q.next() && !q.isNull(0);
    } catch (const core::DbError&) {
        return false;
    }
}

}  // namespace

void CouponLoaderRoutines::carga_Mem_Desarr_TFija(TArray_Mem_Desarr& Array_Mem_Desarr, const QString& sEmisor,
                                                  const QString& sInstrumento, const QString& sSerie,
                                                  const QString& sTipo_Amortizac, int iNro_Cupones,
                                                  double fTasa_Emision, QString& Modulo_Err,
                                                  QString& String_Err, bool& Result) {
    static const QString sql = kFixedColumns + QStringLiteral(" FROM YQ_FIN_DESARR a") + kKeyFilter + kCouponOrder;
    loadRows(Array_Mem_Desarr, QStringLiteral("FIJA"), SeriesKey{sEmisor, sInstrumento, sSerie}, nullptr, sql,
             sTipo_Amortizac, iNro_Cupones, fTasa_Emision, fixedLoad(true), Modulo_Err, String_Err, Result);
}

void CouponLoaderRoutines::carga_Mem_Desarr_TFija_Vig(TArray_Mem_Desarr& Array_Mem_Desarr,
                                                      const QString& sEmisor, const QString& sInstrumento,
                                                      const QString& sSerie, TDateTime dFecha_Vig,
                                                      const QString& sTipo_Amortizac, int iNro_Cupones,
                                                      double fTasa_Emision, QString& Modulo_Err,
                                                      QString& String_Err, bool& Result) {
    QString sql = kFixedColumns + QStringLiteral(" FROM YQ_FIN_DESARR a") + kKeyFilter +
                  latestVersionFilter(QStringLiteral("YQ_FIN_DESARR"));
    if (sTipo_Amortizac != QLatin1String("S")) {
        sql += QStringLiteral(" ORDER By Numero_de_Cupon ");
    }
    loadRows(Array_Mem_Desarr, QStringLiteral("FIJA-VIG"), SeriesKey{sEmisor, sInstrumento, sSerie},
             &dFecha_Vig, sql, sTipo_Amortizac, iNro_Cupones, fTasa_Emision, fixedLoad(true), Modulo_Err,
             String_Err, Result);
}

void CouponLoaderRoutines::carga_Mem_Desarr_TFija_Prdx(TArray_Mem_Desarr& Array_Mem_Desarr,
                                                       const QString& sEmisor, const QString& sInstrumento,
                                                       const QString& sSerie, const QString& sTipo_Amortizac,
                                                       int iNro_Cupones, double fTasa_Emision,
                                                       QString& Modulo_Err, QString& String_Err,
                                                       bool& Result) {
    loadRows(Array_Mem_Desarr, QString(), SeriesKey{sEmisor, sInstrumento, sSerie}, nullptr,
             kFixedColumns + QStringLiteral(" FROM ") + localFlowsTable() + QStringLiteral(" a") +
                 kKeyFilter + kCouponOrder,
             sTipo_Amortizac, iNro_Cupones, fTasa_Emision, fixedLoad(false), Modulo_Err, String_Err, Result);
}

void CouponLoaderRoutines::carga_Mem_Desarr_Prepago(TArray_Mem_Desarr& Array_Mem_Desarr,
                                                    const QString& sEmisor, const QString& sInstrumento,
                                                    const QString& sSerie, const QString& sTipo_Amortizac,
                                                    int iNro_Cupones, double fTasa_Emision,
                                                    QString& Modulo_Err, QString& String_Err, bool& Result) {
    static const QString sql = prepaymentSql(kPrepaymentColumns, false) + kCouponOrder;
    loadRows(Array_Mem_Desarr, QStringLiteral("PREPAGO"), SeriesKey{sEmisor, sInstrumento, sSerie}, nullptr, sql,
             sTipo_Amortizac, iNro_Cupones,
             fTasa_Emision, prepaymentLoad(false), Modulo_Err, String_Err, Result);
}

void CouponLoaderRoutines::carga_Mem_Desarr_Prepago_Vig(TArray_Mem_Desarr& Array_Mem_Desarr,
                                                        const QString& sEmisor, const QString& sInstrumento,
                                                        const QString& sSerie, TDateTime dFecha_Vig,
                                                        const QString& sTipo_Amortizac, int iNro_Cupones,
                                                        double fTasa_Emision, QString& Modulo_Err,
                                                        QString& String_Err, bool& Result) {
    loadRows(Array_Mem_Desarr, QStringLiteral("PREPAGO-VIG"), SeriesKey{sEmisor, sInstrumento, sSerie},
             &dFecha_Vig, prepaymentSql(kPrepaymentColumns, true) + kCouponOrder, sTipo_Amortizac,
             iNro_Cupones, fTasa_Emision, prepaymentLoad(true), Modulo_Err, String_Err, Result);
}

void CouponLoaderRoutines::carga_Mem_Desarr_TFlot(TArray_Mem_Desarr& Array_Mem_Desarr, TReg_descriptor RegDes,
                                                  QString& Modulo_Err, QString& String_Err, bool& Result) {
    Result = true;
    const QString& emisor = RegDes.CODIGO_EMISOR;
    const QString& instrumento = RegDes.CODIGO_INSTRUMENTO;
    const QString& serie = RegDes.SERIE;
    auto& dm = DM_Tabla_Mem_Desarr_TFija();
    dm.Asigna_Numero_de_cupones(Array_Mem_Desarr, QStringLiteral("FLOTANTE"), emisor, instrumento, serie,
                                core::kNullDate, Modulo_Err, String_Err, Result);
    if (!Result) {
        return;
    }
    dm.Inicializa_Mem_Desarr(Array_Mem_Desarr);

    // The series as the texts name it, built only for a failure: indented under "Para Emisor", or
    // aligned lines after a heading.
    const auto indentedSeries = [&] {
        return coupons::SeriesLines(QStringLiteral("Para Emisor      : "), emisor, instrumento, serie) +
               QStringLiteral(".");
    };
    const auto alignedSeries = [&] {
        return QStringLiteral("Emisor       : ") + emisor + kLF + QStringLiteral("Instrumento  : ") +
               instrumento + kLF + QStringLiteral("Serie        : ") + serie + kLF;
    };
    core::Query q(database());
    q.prepare(
        QStringLiteral("SELECT Cupon_Desde, Cupon_Hasta, Tipo_Tasa, Tratamiento, Operacion, Factor,"
                       " Amortizacion, Factor_Cap FROM YQ_FIN_DEF_DESFLOT"
                       " WHERE Serie = :xSerie AND Codigo_Instrumento = :Instrumento"
                       "   AND Codigo_Identidad = :Emisor ORDER BY Cupon_Desde"));
    q.bind(QStringLiteral(":xSerie"), serie);
    q.bind(QStringLiteral(":Instrumento"), instrumento);
    q.bind(QStringLiteral(":Emisor"), emisor);
    q.exec();

    int expected = 1;
    double sum = 0;
    int c = 1;
    while (q.next()) {
        c = q.asInt(0);
        const int last = q.asInt(1);
        if (last < c) {
            continue;
        }
        for (; c <= last; ++c) {
            if (c != expected || c >= static_cast<int>(Array_Mem_Desarr.size())) {
                Modulo_Err = kTituloFlotante;
                String_Err = QStringLiteral("Error en definición de cupón nro.:") +
                             QString::number(expected) + QStringLiteral(".") + kLF + indentedSeries();
                Result = false;
                return;
            }
            ++expected;
            TRegArrayMemDesarr& coupon = Array_Mem_Desarr[c];
            coupon.Nro_Cupon = c;
            if (!q.isNull(2)) {
                coupon.Tipo_Tasa = q.asString(2);
            }
            if (!q.isNull(3)) {
                coupon.Tratamiento = q.asString(3);
            }
            if (!q.isNull(4)) {
                coupon.Operacion = q.asString(4);
            }
            if (!q.isNull(5)) {
                coupon.Factor = q.asDouble(5);
            }
            if (!q.isNull(6)) {
                coupon.Amortizacion = q.asDouble(6);
                sum += coupon.Amortizacion;
            }
            coupon.Factor_cap = q.asDouble(7);
        }
    }

    const int n = c - 1;
    if (n == 0) {
        Modulo_Err = kTitulo;
        String_Err = QStringLiteral("No se pudo obtener definición de tabla de desarrollo tasa flotante") +
                     kLF + alignedSeries();
        Result = false;
        return;
    }
    auto& comun = DM_Comun();
    if (comun.Redondeo(10, sum) != comun.Redondeo(10, RegDes.BASE_ORIGINAL)) {
        Modulo_Err = kTituloFlotante;
        String_Err = QStringLiteral("Inconsistencia en definición de amortización para ") + kLF +
                     alignedSeries() + kLF + QStringLiteral("Base Original: ") +
                     coupons::FloatText(RegDes.BASE_ORIGINAL) + kLF + QStringLiteral("Amotizacion  : ") +
                     coupons::FloatText(sum);
        Result = false;
        return;
    }
    if (n != RegDes.NRO_CUPONES) {
        Modulo_Err = kTituloFlotante;
        String_Err = QStringLiteral("Inconsistencia en definición de cupones") + kLF +
                     QStringLiteral("En la tabla ") + QString::number(n) + QStringLiteral(" cupones.") + kLF +
                     QStringLiteral("En descriptor ") + coupons::FloatText(RegDes.NRO_CUPONES) +
                     QStringLiteral(" cupones.") + kLF + indentedSeries();
        Result = false;
        return;
    }
    const int bound = coupons::lastSlot(Array_Mem_Desarr);
    for (int k = 1; k <= bound; ++k) {
        TRegArrayMemDesarr& coupon = Array_Mem_Desarr[k];
        sum -= coupon.Amortizacion;
        coupon.Saldo_Insoluto = sum;
        coupon.Amortizaciones_Segun_Fecha_de_Compra = coupon.Amortizacion;
        coupon.Saldo_Insoluto_Segun_Fecha_de_Compra = coupon.Saldo_Insoluto;
    }
}

bool CouponLoaderRoutines::Existe_Tabla_Desarr_Prepago(const QString& sEmisor, const QString& sInstrumento,
                                                       const QString& sSerie) {
    return prepaymentExists(SeriesKey{sEmisor, sInstrumento, sSerie}, nullptr);
}

bool CouponLoaderRoutines::Existe_Tabla_Desarr_Prepago_Vig(const QString& sEmisor,
                                                           const QString& sInstrumento, const QString& sSerie,
                                                           TDateTime dFecha_Vig) {
    return prepaymentExists(SeriesKey{sEmisor, sInstrumento, sSerie}, &dFecha_Vig);
}

CouponTableBatch::CouponTableBatch() {
    if (!tBatchMemo) {
        tBatchMemo = std::make_unique<BatchMemo>();
        owner_ = true;
    }
}

CouponTableBatch::~CouponTableBatch() {
    if (owner_) {
        tBatchMemo.reset();
    }
}
