// Type 2 of the B5 read step: the foreign debt holdings of the B1 work table.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b5/B5ReadBody.h"
#include "core/Rounding.h"
#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/common/HoldingRoutines.h"
#include "session/common/ReAllocationItems.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/entry/Valoriza_General.h"

namespace circular1835::b5 {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

const QString kSvs = QStringLiteral("SVS-1835");
const QString kEquiv = QStringLiteral(" Equivalencia(SVS-1835): ");
const QString kDatosEmisor = QStringLiteral("Datos Emisor : ");
const QString kClp = QStringLiteral("CLP");

}  // namespace

B5ReadBody::Selection B5ReadBody::fixedVariableSelection(const ReadRun& run) const {
    const generator::Scope s = generator::scopeOf(run, QStringLiteral("a."));
    const core::InList fondos = core::makeInList(QStringLiteral("fondo2_"), kFondosB5);
    Selection out;
    // The item's own columns under the names the row reads them by; the rest are B1's. An item of a
    // folio with a re-allocation (m) is read from the run's copy, which holds it mended or not at
    // all; any other as the copy would hold it, from the operation items (b). The copy is sought
    // only for those few items, each column by its own parameter as some drivers bind a name once.
    core::Params copia;
    const auto delaCopia = [&copia, &run](const char* column) {
        const QString pid = QStringLiteral(":Pid") + QString::number(copia.size());
        copia.append({pid, run.pid});
        return QStringLiteral(
                   "(SELECT t.%1 FROM YQ_TEMP_OMD_DET_RF t WHERE t.PID = %2 AND t.Empresa = b.Empresa"
                   " AND t.Transaccion = b.Transaccion AND t.Folio_Interno = b.Folio_Interno"
                   " AND t.Item_Omd = b.Item_Omd)")
            .arg(QLatin1String(column), pid);
    };
    const auto item = [&delaCopia](const char* column) {
        return QStringLiteral("CASE WHEN m.Empresa_Omd IS NULL THEN b.%1 ELSE %2 END")
            .arg(QLatin1String(column), delaCopia(column));
    };
    const QHash<QString, QString> delJoin = {
        {QStringLiteral("Moneda"), item("Moneda_Instrum")},
        {QStringLiteral("Tasa_Compra_Sel"), item("Tasa_Mercado")},
        {QStringLiteral("Tipo_Nominales_Sel"), item("Tipo_Nominales")},
        {QStringLiteral("Tasa_Emision_Sel"), item("Tasa_Emision")},
        {QStringLiteral("Valor_Invertido_MC_Sel"), item("Valor_Invertido_MC")},
        {QStringLiteral("Valor_Nominal_Cpa"), item("Valor_Nominal")},
        {QStringLiteral("Moneda_Operacion_Sel"), QStringLiteral("d.Moneda_Operacion")},
        {QStringLiteral("Tipo_Instrum_Sel"), item("Tipo_Instrum")}};
    const QString columnas = core::selectColumns(FilaDeuda::table(), QStringLiteral("a."), delJoin);
    const session::HeldItemConditions held = session::heldItemConditions(
        QStringLiteral("d"), QStringLiteral("b"), kSoloCompras, kSinDerivados, kIncluyeVencidos, fecha_);
    out.sql =
        QStringLiteral("SELECT ") + columnas +
        QStringLiteral(
            " FROM YQ_SUP_1835_B1 a"
            " JOIN YQ_TRA_OMD_DET_RF b ON a.Empresa = b.Empresa AND a.Transaccion = b.Transaccion"
            " AND a.Folio_Interno = b.Folio_Interno AND a.Item_Omd = b.Item_Omd"
            " JOIN YQ_TRA_OMD d ON d.Folio_Interno = a.Folio_Interno AND d.Transaccion = a.Transaccion"
            " AND d.EMPRESA = a.EMPRESA LEFT JOIN (") +
        session::reAllocatedFolios() +
        QStringLiteral(
            ") m ON m.Empresa_Omd = b.Empresa AND m.Transaccion_Omd = b.Transaccion"
            " AND m.Folio_Interno_Omd = b.Folio_Interno"
            " WHERE a.Fecha_Proceso = :Fecha AND a.Pais_Emisor <> 'CL' AND a.Instrumento_Equiv NOT IN ") +
        fondos.sql + QStringLiteral(" AND ((m.Empresa_Omd IS NULL AND b.Tipo_Instrum IS NOT NULL AND ") +
        held.sql + QStringLiteral(") OR (m.Empresa_Omd IS NOT NULL AND ") + delaCopia("Tipo_Instrum") +
        QStringLiteral(" IS NOT NULL))") + s.sql;
    out.params = s.params;
    out.params << fondos.params;
    out.params.append({QStringLiteral(":Fecha"), core::ToQDate(fecha_)});
    out.params << copia;
    out.params << held.params;
    return out;
}

// The amortisation type of the series: "1" one coupon, "3" one coupon amortises, "0" uneven
// instalments, "2" level ones. Not ok: no descriptor or coupon table (the error row to write). The
// holdings of a series share their descriptor and coupon table: each series is read once a run.
B5ReadBody::Amortizacion B5ReadBody::tipoAmortizacion(const FilaDeuda& r) const {
    QStringList clave;
    for (const QString* campo : {&r.Tipo_Instrum_Sel.str(), &r.Nemotecnico.str(), &r.EMISOR.str(),
                                 &r.INSTRUMENTO.str(), &r.SERIE.str(), &r.Moneda.str()})
        clave << *campo;
    for (TDateTime fecha : {r.FECHA_EMISION, r.FECHA_VENCIMIENTO})
        clave << claveNumero(fecha);
    clave << claveNumero(r.Tasa_Emision_Sel);
    return leeUnaVez(amortizaciones_, clave.join(QChar(0x1f)), [&] { return leeAmortizacion(r); });
}

B5ReadBody::Amortizacion B5ReadBody::leeAmortizacion(const FilaDeuda& r) const {
    Amortizacion a;
    const auto tipo = [&a](const char* t) {
        a.ok = true;
        a.tipo = QLatin1String(t);
        return a;
    };
    TReg_descriptor regDes;
    QString& modulo = a.modulo;
    QString& mensaje = a.mensaje;
    bool ok = false;
    Valoriza_General::Carga_RegDes(r.Tipo_Instrum_Sel.str(), r.Nemotecnico.str(), r.EMISOR.str(),
                                   r.INSTRUMENTO.str(), r.SERIE.str(), r.Moneda.str(), r.Tasa_Emision_Sel,
                                   regDes, modulo, mensaje, ok);
    if (!ok)
        return a;
    if (regDes.NRO_CUPONES == 1)
        return tipo("1");
    TArray_Mem_Desarr tabla;
    TRegistro_Fechas fechas;
    fechas.Fecha_Emision = r.FECHA_EMISION;
    fechas.Fecha_Vencimiento = r.FECHA_VENCIMIENTO;
    fechas.Fecha_Calculo = fecha_;
    DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr(tabla, r.Nemotecnico.str(), regDes, fechas, QString(), false,
                                                 true, modulo, mensaje, ok);
    if (!ok)
        return a;
    const int n =
        std::min(static_cast<int>(std::lround(regDes.NRO_CUPONES)), static_cast<int>(tabla.size()) - 1);
    int amortizan = 0;
    for (int k = 1; k <= n; ++k)
        if (tabla[static_cast<size_t>(k)].Amortizacion > 0)
            ++amortizan;
    if (amortizan == 1)
        return tipo("3");
    const auto cuota = [&](int k) {
        const TRegArrayMemDesarr& c = tabla[static_cast<size_t>(k)];
        return DM_Comun().RoundD(4, c.Interes + c.Amortizacion);
    };
    for (int k = 2; k <= n - 1; ++k)
        if (cuota(k) != cuota(1))
            return tipo("0");
    return tipo("2");
}

// The fields of the selection that the series' phases and columns read: holdings equal in all of
// them share what those phases derive. Numbers by their exact bits.
struct ClaveSerieDeuda {
    QString nemo, emisor, instrumento, serie, paisEmisor, moneda, tipoInstrum, custodia, monedaEquiv,
        clasificacion;
    quint64 emision = 0, vencimiento = 0, tasaEmision = 0;

    template <class Fila>
    explicit ClaveSerieDeuda(const Fila& r)
        : nemo(r.Nemotecnico),
          emisor(r.EMISOR),
          instrumento(r.INSTRUMENTO),
          serie(r.SERIE),
          paisEmisor(r.PAIS_EMISOR),
          moneda(r.Moneda),
          tipoInstrum(r.Tipo_Instrum_Sel),
          custodia(r.CUSTODIA),
          monedaEquiv(r.Moneda_Equiv),
          clasificacion(r.Clasif_Riesgo_Cierre),
          emision(std::bit_cast<quint64>(r.FECHA_EMISION)),
          vencimiento(std::bit_cast<quint64>(r.FECHA_VENCIMIENTO)),
          tasaEmision(std::bit_cast<quint64>(r.Tasa_Emision_Sel)) {}
    // The same as the row's, without copying its texts.
    template <class Fila>
    bool de(const Fila& r) const {
        return std::bit_cast<quint64>(r.FECHA_EMISION) == emision &&
               std::bit_cast<quint64>(r.FECHA_VENCIMIENTO) == vencimiento &&
               std::bit_cast<quint64>(r.Tasa_Emision_Sel) == tasaEmision &&
               core::SameText(r.Nemotecnico.str(), nemo) && core::SameText(r.EMISOR.str(), emisor) &&
               core::SameText(r.INSTRUMENTO.str(), instrumento) && core::SameText(r.SERIE.str(), serie) &&
               core::SameText(r.PAIS_EMISOR.str(), paisEmisor) && core::SameText(r.Moneda.str(), moneda) &&
               core::SameText(r.Tipo_Instrum_Sel.str(), tipoInstrum) &&
               core::SameText(r.CUSTODIA.str(), custodia) &&
               core::SameText(r.Moneda_Equiv.str(), monedaEquiv) &&
               core::SameText(r.Clasif_Riesgo_Cierre.str(), clasificacion);
    }
    bool operator==(const ClaveSerieDeuda&) const = default;
};

// The holding's company and portfolio as the row names them, and its motive.
struct ClaveCarteraDeuda {
    QString empresa, cartera, motivo, tipoFondo, descripcionFondo, nombreCartera;

    template <class Fila>
    ClaveCarteraDeuda(const Fila& r, const QString& motivo_)
        : empresa(r.Empresa),
          cartera(r.Cartera),
          motivo(motivo_),
          tipoFondo(r.TIPO_FONDO),
          descripcionFondo(r.DESCRIPCION_FONDO),
          nombreCartera(r.NOMBRE_CARTERA) {}
    template <class Fila>
    bool de(const Fila& r, const QString& motivo_) const {
        return core::SameText(r.Empresa.str(), empresa) && core::SameText(r.Cartera.str(), cartera) &&
               core::SameText(motivo_, motivo) && core::SameText(r.TIPO_FONDO.str(), tipoFondo) &&
               core::SameText(r.DESCRIPCION_FONDO.str(), descripcionFondo) &&
               core::SameText(r.NOMBRE_CARTERA.str(), nombreCartera);
    }
    bool operator==(const ClaveCarteraDeuda&) const = default;
};

struct HashClaveDeuda {
    size_t operator()(const ClaveSerieDeuda& k) const {
        return qHashMulti(0, k.nemo, k.emisor, k.instrumento, k.serie, k.paisEmisor, k.moneda, k.tipoInstrum,
                          k.custodia, k.monedaEquiv, k.clasificacion, k.emision, k.vencimiento,
                          k.tasaEmision);
    }
    size_t operator()(const ClaveCarteraDeuda& k) const {
        return qHashMulti(0, k.empresa, k.cartera, k.motivo, k.tipoFondo, k.descripcionFondo,
                          k.nombreCartera);
    }
};

// A shared phase as the first holding ran it: its outcome and the error rows it wrote.
struct FaseCompartidaDeuda {
    bool hecha = false, ok = false;
    std::vector<std::pair<QString, QString>> errores;  // module and message
};

// The phases of a debt row, in order. Each returns false to leave the holding out, its error row
// written.
const B5ReadBody::FaseDeuda B5ReadBody::kFasesDeuda[] = {
    {&B5ReadBody::tipoEmisorDeuda, Alcance::Serie},    {&B5ReadBody::tsaDeuda, Alcance::Tenencia},
    {&B5ReadBody::paisDeuda, Alcance::Serie},          {&B5ReadBody::instrumentoDeuda, Alcance::Serie},
    {&B5ReadBody::isinDeuda, Alcance::Serie},          {&B5ReadBody::valorMercadoDeuda, Alcance::Tenencia},
    {&B5ReadBody::ventaConPacto, Alcance::Tenencia},   {&B5ReadBody::nombreEmisorDeuda, Alcance::Serie},
    {&B5ReadBody::codigosReportados, Alcance::Serie},  {&B5ReadBody::metodoYCriterio, Alcance::Cartera},
    {&B5ReadBody::coberturaDeuda, Alcance::Tenencia},  {&B5ReadBody::custodiaDeuda, Alcance::Serie},
    {&B5ReadBody::modeloDeuda, Alcance::Cartera},      {&B5ReadBody::deterioroDeuda, Alcance::Tenencia},
    {&B5ReadBody::paisMatrizDeuda, Alcance::Serie},    {&B5ReadBody::amortizacionDeuda, Alcance::Serie},
    {&B5ReadBody::efectoDeuda, Alcance::Tenencia},     {&B5ReadBody::duracionDeuda, Alcance::Tenencia},
    {&B5ReadBody::filaDeudaClaves, Alcance::Tenencia}, {&B5ReadBody::filaDeudaValores, Alcance::Tenencia},
};

struct B5ReadBody::CarteraDeuda {
    std::array<FaseCompartidaDeuda, std::size(kFasesDeuda)> fases;
    QString metodo, criterio, valorizacion, modelo;
    std::optional<Efecto> efecto;
    std::optional<B5FixedVariableRow> fila;  // the series' and portfolio's columns
};

struct B5ReadBody::SerieDeuda {
    std::array<FaseCompartidaDeuda, std::size(kFasesDeuda)> fases;
    QString tipoEmisor, paisDelEmisor;
    QString pais, codigoPais;  // the file's country and its code
    QString tipoB5, isin, nombreEmisor, estadoGarante, nemoReportado, tratamiento;
    QString nombreCustodio, riesgoPais, paisMatriz, amortizacion, incremento;
    std::optional<B5FixedVariableRow> fila;  // the series' columns
    std::unordered_map<ClaveCarteraDeuda, CarteraDeuda, HashClaveDeuda> carteras;
    const ClaveCarteraDeuda* ultimaClave = nullptr;
    CarteraDeuda* ultima = nullptr;
};

struct B5ReadBody::MemoDeuda {
    std::unordered_map<ClaveSerieDeuda, SerieDeuda, HashClaveDeuda> series;
    const ClaveSerieDeuda* ultimaClave = nullptr;
    SerieDeuda* ultima = nullptr;
    std::array<const CarteraDeuda*, kLote> enFila{};  // whose shared columns each type-2 slot holds
    // The codes of the tables a holding may have rows in, each read on its first use.
    std::optional<QHash<QString, QString>> foliosTsa, foliosPacto, foliosCobertura, foliosGarantia,
        foliosDeterioro;
    // The rounding rule of each currency the rows round in at the run's date, asked on its first
    // use: a run rounds in one or two.
    std::vector<std::pair<QString, std::optional<TDM_FuncionesMemory::RoundingRule>>> reglas;
};

namespace {
// Whether the codes, read by 'lee' on their first use, hold the code as the tables compare it: a
// holding whose code is not there has no row to look up.
template <class Lee>
bool tieneCodigo(std::optional<QHash<QString, QString>>& codigos, const QString& codigo, Lee&& lee) {
    if (!codigos)
        codigos = lee();
    return !codigos->isEmpty() && codigos->contains(sinBlancosFinales(codigo));
}
}  // namespace

// The value rounded in the currency as redondeo_moneda rounds it at the run's date.
double B5ReadBody::redondeoDeuda(const QString& moneda, double valor) {
    auto& reglas = memoDeuda_->reglas;
    auto it = std::find_if(reglas.begin(), reglas.end(),
                           [&](const auto& r) { return core::SameText(r.first, moneda); });
    if (it == reglas.end())
        it = reglas.emplace(reglas.end(), moneda, DM_FuncionesMemory().roundingRuleOf(moneda, fecha_));
    const std::optional<TDM_FuncionesMemory::RoundingRule>& regla = it->second;
    return regla ? core::RoundByAdjustment(regla->type, regla->decimals, valor) : valor;
}

// Holdings of one series mostly come one after another: the last one's is compared first.
B5ReadBody::SerieDeuda& B5ReadBody::serieDeuda(const FilaDeuda& r) {
    if (!memoDeuda_)
        memoDeuda_ = std::make_shared<MemoDeuda>();
    MemoDeuda& m = *memoDeuda_;
    if (m.ultima == nullptr || !m.ultimaClave->de(r)) {
        const auto it = m.series.try_emplace(ClaveSerieDeuda(r)).first;
        m.ultimaClave = &it->first;
        m.ultima = &it->second;
    }
    return *m.ultima;
}

B5ReadBody::CarteraDeuda& B5ReadBody::carteraDeuda(Deuda& d) {
    SerieDeuda& s = d.s;
    if (s.ultima == nullptr || !s.ultimaClave->de(d.r, d.motivo)) {
        const auto it = s.carteras.try_emplace(ClaveCarteraDeuda(d.r, d.motivo)).first;
        s.ultimaClave = &it->first;
        s.ultima = &it->second;
    }
    return *s.ultima;
}

bool B5ReadBody::deriveFixedVariable(const FilaDeuda& r, ErrorList& errores) {
    Deuda d{r, errores, serieDeuda(r), r.Nemotecnico.str(), r.EMISOR.str(), r.INSTRUMENTO.str(), r.SERIE.str()};
    d.item = r.Item_OMD;
    tenencia(lote2_, errores, {d.nemo, d.emisor, d.instrumento, d.serie});
    d.margen = r.Activo_Margen == QLatin1String("S") ? QStringLiteral("M") : QString();
    for (size_t i = 0; i < std::size(kFasesDeuda); ++i) {
        const FaseDeuda& fase = kFasesDeuda[i];
        if (fase.alcance == Alcance::Tenencia) {
            if (!(this->*fase.calcula)(d))
                return false;
            continue;
        }
        if (fase.alcance == Alcance::Cartera && d.c == nullptr)
            d.c = &carteraDeuda(d);
        FaseCompartidaDeuda& compartida = (fase.alcance == Alcance::Serie ? d.s.fases : d.c->fases)[i];
        if (!compartida.hecha) {
            d.registro = &compartida.errores;
            compartida.ok = (this->*fase.calcula)(d);
            d.registro = nullptr;
            compartida.hecha = true;
        }
        for (const auto& [modulo, mensaje] : compartida.errores)
            errores.Inserta_Errores(modulo, mensaje);
        if (!compartida.ok)
            return false;
    }
    return true;
}

bool B5ReadBody::tipoEmisorDeuda(Deuda& d) {
    QString descripcion;
    bool found = false;
    identidades_.Tipo_Emisor_Mem(d.emisor, fecha_, d.s.tipoEmisor, descripcion, found);
    if (!found)
        d.error(kDatosEmisor, QStringLiteral("No existe definición \"Tipo Emisor\" para: ") + d.emisor);
    return found;
}

bool B5ReadBody::tsaDeuda(Deuda& d) {
    const FilaDeuda& r = d.r;
    d.tsa = tieneCodigo(memoDeuda_->foliosTsa, r.Folio_interno,
                        [&] {
                            return leeCodigos(
                                QStringLiteral("SELECT Folio_Interno FROM YQ_SUP_TSA_INCLUYE"
                                               " WHERE Fecha_Cierre = :fecha"),
                                {{QStringLiteral(":fecha"), core::ToQDate(core::DateOf(b5_.fechaTsa))}});
                        }) &&
            DM_ComunInversiones().Existe_en_TSA(b5_.fechaTsa, r.Empresa, r.Transaccion, r.Folio_interno,
                                                d.item, QString(), bProcesoTsa_, procesoTsa_);
    return true;
}

// The issuer's country, and the country the file names: the ticker's country of issue when it has one.
bool B5ReadBody::paisDeuda(Deuda& d) {
    SerieDeuda& s = d.s;
    s.paisDelEmisor = paisEmisor(d.emisor);
    if (s.paisDelEmisor.isEmpty()) {
        d.error(kDatosEmisor, QStringLiteral("No existe Pais,para Emisor ") + d.emisor);
        return false;
    }
    s.codigoPais = d.r.PAIS_EMISOR;
    s.pais = equivalencia(QStringLiteral("PSEMISION"), d.nemo);
    if (s.pais.isEmpty())
        s.pais = s.paisDelEmisor;
    else
        equivalenciaMem(Equiv::Paises, s.pais, s.codigoPais);
    return true;
}

bool B5ReadBody::instrumentoDeuda(Deuda& d) {
    SerieDeuda& s = d.s;
    if (!identidades_.Busca_Equivalencia_Instrum_Mem(kSvs, d.instrumento, s.tipoEmisor, fecha_, d.serie,
                                                     d.emisor, s.paisDelEmisor, s.tipoB5))
        s.tipoB5 = equivalencia(QStringLiteral("B5"), d.instrumento);
    if (!s.tipoB5.trimmed().isEmpty())
        return true;
    d.error(kEquiv, QStringLiteral("No existe Equivalencia(\"B5\") Para Instrumento :") + d.instrumento);
    return false;
}

bool B5ReadBody::isinDeuda(Deuda& d) {
    SerieDeuda& s = d.s;
    s.isin = equivalencia(QStringLiteral("ISIN"), d.nemo);
    if (s.isin.isEmpty())
        s.isin = equivalencia(QStringLiteral("CUSIP"), d.nemo);
    if (s.isin.isEmpty()) {
        if (!noErrIsin_)
            d.error(kEquiv, QStringLiteral("No existe Equivalencia(ISIN - CUSIP),Nemotecnico :") + d.nemo);
        s.isin = d.nemo;
    }
    return true;
}

// The holding's motive and nominal at market: its one market row, else the sums by motive.
bool B5ReadBody::valorMercadoDeuda(Deuda& d) {
    const FilaDeuda& r = d.r;
    const auto sinRegistro = [&] {
        d.errores.Inserta_Errores(
            QStringLiteral("Datos Valor Mercado : "),
            QStringLiteral("No encuentra registro en YQ_RES_MERCADO Para Folio ") + r.Folio_interno);
        return false;
    };
    d.mercado = filaMercado(r.Transaccion, r.Folio_interno, d.item);
    const FilaMercado* mercado = d.mercado;
    if (mercado == nullptr || (mercado->filas == 1 && mercado->motivoNulo))
        return sinRegistro();
    if (mercado->filas == 1) {
        d.motivo = core::Trimmed(mercado->motivo);
        d.nominal = mercado->nominal;
        return true;
    }
    // Several rows: their sums by motive, in the table's own order.
    core::Query q = db().query();
    q.prepare(QStringLiteral(
        "SELECT Motivo_Inv, SUM(Valor_Nominal) FROM YQ_RES_MERCADO WHERE Fecha_Cierre = :fecha"
        " AND Folio_Interno = :folio AND Item_Omd = :item AND Transaccion = :transaccion AND Empresa = "
        ":empresa"
        " GROUP BY Motivo_Inv"));
    q.bindDate(QStringLiteral(":fecha"), fecha_);
    q.bind(QStringLiteral(":folio"), r.Folio_interno);
    q.bind(QStringLiteral(":item"), d.item);
    q.bind(QStringLiteral(":transaccion"), r.Transaccion);
    q.bind(QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario);
    q.exec();
    if (!q.next() || q.isNull(0))
        return sinRegistro();
    d.motivo = q.asString(0).trimmed();
    d.nominal = q.asDouble(1);
    return true;
}

// A live sale under repurchase of this position marks it "P".
bool B5ReadBody::ventaConPacto(Deuda& d) {
    const QString folio = core::Trimmed(d.r.Folio_interno);
    if (!tieneCodigo(memoDeuda_->foliosPacto, folio, [&] {
            return leeCodigos(QStringLiteral("SELECT Folio_Interno_Rel FROM YQ_TRA_OMD_DET_RF"
                                             " WHERE Folio_Interno_Rel IS NOT NULL AND Tipo_Instrum <> 'R'"),
                              {});
        }))
        return true;
    core::Query q = db().query();
    q.prepare(QStringLiteral(
        "SELECT 1 FROM YQ_TRA_OMD_DET_RF a, YQ_TRA_OMD d WHERE d.Folio_Interno = a.Folio_Interno"
        " AND d.Transaccion = a.Transaccion AND d.Empresa = a.Empresa AND a.Tipo_Instrum <> 'R'"
        " AND d.Fecha_Operacion <= :f1 AND a.Empresa = :empresa AND a.Cartera = :cartera"
        " AND d.Fecha_Vcto_Pacto >= :f2 AND a.Folio_Interno_Rel = :folio AND a.Item_Omd_Rel = :item"
        " AND EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC p WHERE p.Codigo_Transaccion = a.Transaccion"
        " AND p.implicancia = 'PACTO') AND EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC v"
        " WHERE v.Codigo_Transaccion = a.Transaccion AND v.implicancia = 'VENTA')"
        " AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n WHERE n.Empresa = d.Empresa"
        " AND n.Transaccion = d.Transaccion AND n.Folio = d.Folio_Interno)"));
    q.bindDate(QStringLiteral(":f1"), fecha_);
    q.bindDate(QStringLiteral(":f2"), fecha_);
    q.bind(QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario);
    q.bind(QStringLiteral(":cartera"), d.r.Cartera.str().trimmed());
    q.bind(QStringLiteral(":folio"), folio);
    q.bind(QStringLiteral(":item"), d.item);
    q.exec();
    if (q.next())
        d.margen = QStringLiteral("P");
    return true;
}

bool B5ReadBody::nombreEmisorDeuda(Deuda& d) {
    d.s.nombreEmisor = nombreIdentidad(d.emisor, false).left(40);
    if (!d.s.nombreEmisor.trimmed().isEmpty())
        return true;
    d.error(kDatosEmisor, QStringLiteral("No existe Razon Social, para Emisor ") + d.emisor);
    return false;
}

// The guarantor state, the other-investment suffix, the ticker as reported and its treatment.
bool B5ReadBody::codigosReportados(Deuda& d) {
    SerieDeuda& s = d.s;
    s.estadoGarante = s.tipoB5 == QLatin1String("A") ? s.paisDelEmisor : QString();
    QString sufijo;
    if (equivalenciaMem(Equiv::OtrasInversionesNemo, d.nemo, sufijo))
        s.tipoB5 += sufijo;
    s.nemoReportado = d.nemo;
    const QString nemoB5 = equivalencia(QStringLiteral("B5"), d.nemo);
    if (!nemoB5.trimmed().isEmpty())
        s.nemoReportado = nemoB5;
    s.tratamiento = equivalencia(QStringLiteral("B5-TRATAM"), d.nemo);
    return true;
}

// The statements' method and the valuation criterion, from the motive and the supervisor's method.
bool B5ReadBody::metodoYCriterio(Deuda& d) {
    const FilaDeuda& r = d.r;
    CarteraDeuda& c = *d.c;
    c.metodo = hayMetodoEeff_ ? metodoEeff_ : QStringLiteral("XX");
    if (d.motivo == QLatin1String("EE"))
        c.metodo = QStringLiteral("EE");
    if (!metodoCui(r.Cartera, d.nemo).isEmpty())
        c.metodo = QStringLiteral("CUI");
    c.criterio = QStringLiteral("CA");
    valuaciones_.Busca_Valor_Super_Mem(QStringLiteral("SVS"), r.Empresa.str().trimmed(),
                                       r.Cartera.str().trimmed(), d.s.paisDelEmisor, d.emisor, d.instrumento,
                                       d.serie, d.motivo, c.valorizacion);
    if (c.metodo == QLatin1String("EE"))
        return true;
    const bool cui = c.metodo == QLatin1String("CUI");
    if ((c.valorizacion.isEmpty() || c.valorizacion == QLatin1String("COMPRA")) && !cui) {
        c.metodo = QStringLiteral("CA");
    } else if (c.valorizacion == QLatin1String("MERCADO")) {
        if (!cui)
            c.metodo = QStringLiteral("VR");
        c.criterio = QStringLiteral("VR");
    }
    return true;
}

bool B5ReadBody::coberturaDeuda(Deuda& d) {
    const FilaDeuda& r = d.r;
    const QString& empresa = DM_Variables_Menu().sEmpresa_Usuario;
    if (tieneCodigo(memoDeuda_->foliosCobertura, core::Trim(r.Folio_interno), [&] {
            return leeCodigos(
                QStringLiteral("SELECT Folio_Interno FROM YQ_TRA_OMD_DATADI_UNI WHERE Tipo_Dato = 'TIPOCOB'"),
                {});
        }))
        DM_Comun().Busca_Datos_Universales(empresa, r.Transaccion, r.Folio_interno, fecha_,
                                           QStringLiteral("TIPOCOB"), d.item, d.cobertura);
    d.cobertura = core::Trimmed(d.cobertura);
    if (!d.cobertura.isEmpty())
        return true;
    if (tieneCodigo(memoDeuda_->foliosGarantia, r.Folio_interno, [&] {
            return leeCodigos(
                QStringLiteral("SELECT Folio_Interno_Rel FROM YQ_TRA_FWD_DET_GARANTIA UNION SELECT"
                               " Folio_Interno_Rel FROM YQ_TRA_OMD_DET_RF WHERE Transaccion = 'S'"),
                {});
        }))
        DM_ComunInversiones().Busca_Cobertura_XJV(empresa, r.Transaccion, r.Folio_interno, d.item,
                                                  d.cobertura);
    d.cobertura = core::Trimmed(d.cobertura);
    if (d.cobertura.isEmpty() || d.cobertura == QLatin1String("N"))
        d.cobertura = QStringLiteral("N");
    return true;
}

bool B5ReadBody::custodiaDeuda(Deuda& d) {
    SerieDeuda& s = d.s;
    const QString custodia = d.r.CUSTODIA.str();
    s.nombreCustodio = custodio(custodia, QString());
    // Its error rows whole, to be kept: the list cuts messages, never these modules.
    ErrorList riesgo(std::numeric_limits<int>::max());
    s.riesgoPais = riesgoPaisCustodia(custodia, d.nemo, d.instrumento, riesgo);
    for (auto fila = riesgo.rows().crbegin(); fila != riesgo.rows().crend(); ++fila)
        d.error(fila->modulo, fila->error);
    equivalenciaMem(Equiv::Riesgo, s.riesgoPais, s.riesgoPais);
    return true;
}

// The valuation model: a warning when a single-account portfolio at cost has none.
bool B5ReadBody::modeloDeuda(Deuda& d) {
    const FilaDeuda& r = d.r;
    CarteraDeuda& c = *d.c;
    const QString cartera = r.Cartera;
    c.modelo = QStringLiteral("NO");
    if (!parametro(cartera.trimmed(), QStringLiteral("MODELO-RF"), c.modelo) &&
        !parametro(r.Empresa.str().trimmed(), QStringLiteral("MODELO-RF"), c.modelo) &&
        c.metodo == QLatin1String("CUI") && c.valorizacion == QLatin1String("COMPRA")) {
        d.error(QStringLiteral("Modelo Valoración"),
                QStringLiteral("ADVERTENCIA: No existe parámetro modelo para cartera : ") + cartera +
                    QStringLiteral(" (CUI) a Costo Amortizado"));
    }
    return true;
}

// The holding's own impairment model.
bool B5ReadBody::deterioroDeuda(Deuda& d) {
    const FilaDeuda& r = d.r;
    double valor = 0, deterioro = 0;
    QString tipoCarga;
    bool ok = false;
    if (tieneCodigo(memoDeuda_->foliosDeterioro, r.Folio_interno, [&] {
            return leeCodigos(
                QStringLiteral("SELECT Folio_Interno FROM YQ_RES_PROV_IMPAIRMENT WHERE Fecha_Desde = :fecha"),
                {{QStringLiteral(":fecha"), core::ToQDate(core::DateOf(fecha_))}});
        })) {
        const TDM_Variables_Menu& menu = DM_Variables_Menu();
        DM_ComunInversiones().Leer_PROV_IMPAIRMENT(
            codigoProcesoDeterioro_, menu.sEmpresa_Usuario, r.Transaccion, r.Folio_interno, d.item, fecha_,
            menu.smoneda_nacional_gen, valor, d.modeloPropio, deterioro, tipoCarga, ok);
    }
    if (d.modeloPropio.isEmpty() || d.modeloPropio == QLatin1String(" "))
        d.modeloPropio = QStringLiteral("NO");
    return true;
}

bool B5ReadBody::paisMatrizDeuda(Deuda& d) {
    d.s.paisMatriz = d.s.pais;
    equivalenciaMem(Equiv::PaisMatriz, d.emisor, d.s.paisMatriz);
    return true;
}

// The amortisation type of the series and whether the series' risk state has increased.
bool B5ReadBody::amortizacionDeuda(Deuda& d) {
    const Amortizacion a = tipoAmortizacion(d.r);
    if (!a.ok) {
        d.error(a.modulo, a.mensaje);
        return false;
    }
    d.s.amortizacion = a.tipo;
    d.s.incremento = leeUnaVez(incrementos_, d.nemo, [&] {
        core::Query q = db().query();
        q.prepare(
            QStringLiteral("SELECT CODIGO_ESTADO FROM YQ_FIN_NEM_RFIJA_EST WHERE CODIGO_NEMOTECNICO = :nemo "
                           "AND FECHA_DESDE <= :f1"
                           " AND (FECHA_HASTA IS NULL OR FECHA_HASTA >= :f2)"));
        q.bind(QStringLiteral(":nemo"), d.nemo);
        q.bindDate(QStringLiteral(":f1"), fecha_);
        q.bindDate(QStringLiteral(":f2"), fecha_);
        q.exec();
        return q.next() && q.asString(0).trimmed() != QLatin1String("1") ? QStringLiteral("S")
                                                                         : QStringLiteral("N");
    });
    return true;
}

// The portfolio's equity effect, worked out once; each holding sets the session's group again as
// the look-up would.
bool B5ReadBody::efectoDeuda(Deuda& d) {
    const FilaDeuda& r = d.r;
    std::optional<Efecto>& e = d.c->efecto;
    if (!e)
        e = leeEfecto(r.Empresa, r.Cartera, d.emisor, d.instrumento, d.serie, d.motivo);
    QString efecto;
    return aplicaEfecto(*e, r.Cartera, d.errores, efecto);
}

namespace {
// Whether trimming leaves the text as it is.
bool recortado(const QString& text) {
    return text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace());
}
}  // namespace

// The row's duration, else that of the holding's market row when it is positive.
bool B5ReadBody::duracionDeuda(Deuda& d) {
    const FilaDeuda& r = d.r;
    d.duracion = r.DURACION;
    if (d.duracion != 0)
        return true;
    // The keys trimmed are mostly the keys the motive was read by.
    const FilaMercado* propia =
        recortado(r.Transaccion) && recortado(r.Folio_interno)
            ? d.mercado
            : filaMercado(core::Trimmed(r.Transaccion), core::Trimmed(r.Folio_interno), d.item);
    if (propia != nullptr && propia->filas == 1) {
        if (propia->duracion > 0)
            d.duracion = propia->duracion;
    } else if (propia != nullptr) {
        core::Query q = db().query();
        q.prepare(QStringLiteral(
            "SELECT Duration FROM YQ_RES_MERCADO WHERE FECHA_CIERRE = :fecha AND EMPRESA = :empresa"
            " AND TRANSACCION = :transaccion AND FOLIO_INTERNO = :folio AND ITEM_OMD = :item"));
        q.bindDate(QStringLiteral(":fecha"), fecha_);
        q.bind(QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario);
        q.bind(QStringLiteral(":transaccion"), r.Transaccion.str().trimmed());
        q.bind(QStringLiteral(":folio"), r.Folio_interno.str().trimmed());
        q.bind(QStringLiteral(":item"), d.item);
        q.exec();
        if (q.next() && q.asDouble(0) > 0)
            d.duracion = q.asDouble(0);
    }
    return true;
}

// The columns the holdings of the series share, then those of its portfolio under its motive.
B5FixedVariableRow B5ReadBody::filaDeCartera(const Deuda& d) {
    const FilaDeuda& r = d.r;
    SerieDeuda& s = d.s;
    if (!s.fila) {
        B5FixedVariableRow& o = s.fila.emplace();
        o.FECHA_PROCESO = fecha_;
        o.INSTRUMENTO = corto(d.instrumento, 10);
        o.TIPO_INSTRUMENTO = s.tipoB5.left(10);
        o.PAIS = corto(s.pais, 10);
        o.PAIS_EQUIV = corto(s.codigoPais, 2);
        o.ESTADO_GARANTE = corto(s.estadoGarante, 2);
        o.EMISOR = d.emisor.left(10);
        o.NOMBRE_EMISOR = limpio(s.nombreEmisor);
        o.NEMOTECNICO = corto(s.nemoReportado, 30);
        o.ISIN_CUSIP = corto(s.isin, 30);
        o.MONEDA = corto(r.Moneda, 15);
        o.MONEDA_EQUIV = corto(r.Moneda_Equiv, 15);
        o.CLASIF_RIESGO = corto(r.Clasif_Riesgo_Cierre, 15);
        o.FECHA_EMISION = r.FECHA_EMISION;
        o.FECHA_VENCIMIENTO = r.FECHA_VENCIMIENTO;
        o.INGRESO = QStringLiteral("N");
        if (r.Tipo_Instrum_Sel.str() != QLatin1String("S"))
            o.TRATAMIENTO = QStringLiteral("SC");
        else
            o.TRATAMIENTO = s.tratamiento.trimmed().isEmpty() ? QStringLiteral("CC") : s.tratamiento;
        o.UNIDADES_MARGEN = 0;
        o.CUSTODIADO = QStringLiteral("S");
        o.NOMBRE_CUSTODIO = limpio(s.nombreCustodio).left(60);
        o.CLASIF_RIESGO_PAIS = s.riesgoPais.left(4);
        o.REGULADOR = limpio(regulador(d.emisor, d.instrumento)).left(40);
        o.PAIS_MATRIZ = s.paisMatriz.left(2);
        o.PLAZO_AL_VCTO = DM_Comun().Redondeo(0, DM_Comun().MonthsBetween(fecha_, o.FECHA_VENCIMIENTO));
        o.TIPO_AMORTIZACION = s.amortizacion.left(2);
        o.INCREMENTO_RIESGO = s.incremento.left(1);
    }
    const CarteraDeuda& c = *d.c;
    B5FixedVariableRow o = *s.fila;
    o.EMPRESA = corto(r.Empresa, 10);
    o.CARTERA = r.Cartera.str().left(10);
    o.TIPO_FONDO = corto(r.TIPO_FONDO, 4);
    o.DESCRIPCION_FONDO = corto(r.DESCRIPCION_FONDO, 30);
    o.NOMBRE_CARTERA = corto(r.NOMBRE_CARTERA, 30);
    o.METOD_CLASIF_VALORIZ_EEFF = c.metodo.left(6);
    o.MODELO_VALORACION = c.modelo.left(4);
    o.CRITERIO_VALORIZACION = c.criterio.left(2);
    o.EFECTO_PATRIMONIO = c.efecto->efecto.left(2);
    return o;
}

namespace {
// The column takes what 'hace' makes of the text, unless it holds those very characters already:
// an unchanged column of the selection's row comes as the same text, and each 'hace' below gives
// back as it is a text it made before.
template <int Width, class Hace>
void toma(core::WorkText<Width>& columna, const QString& texto, Hace&& hace) {
    const QString& tiene = columna.str();
    if (!texto.isEmpty() && tiene.constData() == texto.constData() && tiene.size() == texto.size())
        return;
    columna = hace(texto);
}
template <int Width>
void toma(core::WorkText<Width>& columna, const QString& texto) {
    toma(columna, texto, [](const QString& t) { return t.left(Width); });
}
}  // namespace

// The row's keys, codes and names: the shared ones, then the holding's.
bool B5ReadBody::filaDeudaClaves(Deuda& d) {
    const FilaDeuda& r = d.r;
    if (!d.c->fila)
        d.c->fila = filaDeCartera(d);
    B5FixedVariableRow& o = lote2_.actual();
    const CarteraDeuda*& enFila = memoDeuda_->enFila[lote2_.llenas];
    if (enFila != d.c) {  // the other columns are the holding's, each set below
        o = *d.c->fila;
        enFila = d.c;
    }
    const auto cortoA = [this](int n) { return [this, n](const QString& t) { return corto(t, n); }; };
    toma(o.FOLIO_INTERNO, r.Folio_interno, cortoA(15));
    toma(o.TRANSACCION, r.Transaccion, cortoA(10));
    o.ITEM_OMD = d.item;
    o.FECHA_COMPRA = r.FECHA_COMPRA;
    toma(o.TASA_DE_INTERES, r.TASA_DE_INTERES);
    toma(o.TIPO_INTERES, r.TIPO_INTERES);
    toma(o.PROHIBICION, r.Prohibicion, cortoA(1));
    toma(o.MARGEN_PACTO, d.margen);
    toma(o.TIPO_NOMINALES, r.Tipo_Nominales_Sel);
    toma(o.TASA_BASE, r.TASA_BASE);
    toma(o.ACTIVO_MARGEN, r.Activo_Margen, [this](const QString& t) { return activoMargen(t); });
    toma(o.RELACIONADO, r.Relacionado);
    toma(o.CLASIFICACION_INVERSION, r.clasificacion_inversion);
    return true;
}

// The row's amounts, rates and what the holding's phases settled.
bool B5ReadBody::filaDeudaValores(Deuda& d) {
    const FilaDeuda& r = d.r;
    B5FixedVariableRow& o = lote2_.actual();
    o.TASA_COMPRA = r.Tasa_Compra_Sel;
    o.VALOR_PTE_UM_CPA = r.Valor_Pte_MC_Cpa / 1000;
    o.PROV_VOLUNTARIA = redondeoDeuda(kClp, r.Provision_MC / 1000);
    o.VALOR_FINAL = r.Valor_Final_MC;
    o.VALOR_NOMINAL = d.nominal;
    o.TASA_EMISION = r.Tasa_Emision_Sel;
    const double invertido = r.Valor_Invertido_MC_Sel;
    const double nominalCompra = r.Valor_Nominal_Cpa;
    o.VALOR_COMPRA = nominalCompra != 0
                         ? redondeoDeuda(r.Moneda_Operacion_Sel, r.Valor_Nominal * invertido / nominalCompra)
                         : invertido;
    o.TASA_MERCADO = r.Tir_Mdo;
    o.VALOR_DE_MERCADO = r.Valor_Pte_MC_Mdo / 1000;
    toma(o.TSA, d.tsa ? QStringLiteral("SI") : QStringLiteral("NO"));
    toma(o.MODELO_PROPIO_DETERIORO, d.modeloPropio);
    toma(o.COBERTURA, d.cobertura);
    o.DURACION = d.duracion;
    return true;
}

}  // namespace circular1835::b5
