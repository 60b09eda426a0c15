#include "circular1835/b2/B2ReadStep.h"

#include <QSet>
#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "caches/B1IdentityCaches.h"
#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b1/B1Run.h"
#include "circular1835/b2/B2WorkRow.h"
#include "core/Rounding.h"
#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/SelectionRow.h"
#include "core/db/WorkTable.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/lookups/DM_Carteras.h"
#include "session/lookups/DM_Comun_Gestion.h"
#include "session/lookups/DM_Holding_Empresas.h"
#include "session/lookups/LookupSupport.h"
#include "session/startup/RunId.h"

namespace circular1835 {

namespace {

using generator::ErrorList;
using generator::ReadRun;

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

const QString kSvs = QStringLiteral("SVS-1835");
const QString kEquiv = QStringLiteral(" Equivalencia(SVS-1835): ");

bool isOneOf(const QString& value, std::initializer_list<const char*> codes) {
    // Compared as Latin-1 character by character: no code's length is measured first.
    const QChar* text = value.constData();
    const qsizetype size = value.size();
    for (const char* code : codes) {
        qsizetype i = 0;
        while (i < size && code[i] != '\0' && text[i].unicode() == static_cast<unsigned char>(code[i]))
            ++i;
        if (i == size && code[i] == '\0')
            return true;
    }
    return false;
}

// The lists of supervisor instrument codes the phases test a holding's code against, one bit each.
enum InstrumentList : unsigned {
    kWithoutRun = 1u << 0,  // shares and depositary receipts: no RUN of their own
    kShare = 1u << 1,       // ACC, ACCR
    kDepositaryReceipt = 1u << 2,
    kMarketValued = 1u << 3,
    kWithoutFundType = 1u << 4,
    kReportsActivity = 1u << 5,  // its issuer's economic activity is reported
    kInvestmentFund = 1u << 6,
};

unsigned instrumentLists(const QString& code) {
    unsigned lists = 0;
    const auto add = [&](InstrumentList list, std::initializer_list<const char*> codes) {
        if (isOneOf(code, codes))
            lists |= list;
    };
    add(kWithoutRun, {"ACC", "ACCR", "ACCOIND", "ACCOIED", "ADR", "ADRN", "ACCROIND"});
    add(kShare, {"ACC", "ACCR"});
    add(kDepositaryReceipt, {"ADR", "ADRN"});
    add(kMarketValued, {"ACCR", "ACCROIND", "CFIPOIND"});
    add(kWithoutFundType, {"ACE", "ACCOIND", "ACCOIED", "ADR", "ADRN", "ACCROIND"});
    add(kReportsActivity, {"ACC", "ACCR", "ACCOIND", "ACCOIED"});
    add(kInvestmentFund, {"CFI", "CFIP", "CFIOIND", "CFIOIED", "CFIEOIED", "CFIPOIND"});
    return lists;
}

// A plain run of digits is padded without the general parser: the same text as the number's.
QString nineDigits(const QString& number) {
    qint64 digits = 0;
    if (core::ReadPlainDigits(number, digits)) {
        return QString::number(digits).rightJustified(9, QLatin1Char('0'));
    }
    bool ok = false;
    const qlonglong n = number.toLongLong(&ok);
    return ok ? QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0')) : number;
}

// The text without its trailing blanks and control characters, as core::TrimRight cuts it.
QStringView trimRight(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].unicode() <= u' ')
        --end;
    return text.first(end);
}

// Whether two texts are the same, null or not.
bool sameText(const QString& a, const QString& b) {
    return a.isNull() == b.isNull() && core::SameText(a, b);
}

const QChar kKeySeparator(0x1f);

// A key of several texts (each without its trailing blanks when 'trimmed'), made in a buffer kept
// from one look-up to the next.
class KeyText {
  public:
    const QString& of(std::initializer_list<QStringView> parts, bool trimmed) { return of<>(parts, trimmed); }
    template <class Parts>
    const QString& of(const Parts& parts, bool trimmed) {
        text_.resize(0);
        bool first = true;
        for (const auto& element : parts) {
            const QStringView part = view(element);
            if (!first)
                text_ += kKeySeparator;
            first = false;
            text_ += trimmed ? trimRight(part) : part;
        }
        return text_;
    }

  private:
    static QStringView view(QStringView part) { return part; }
    static QStringView view(std::reference_wrapper<const QString> part) { return part.get(); }
    QString text_;
};

// The rows of one statement, read on the first ask and kept by the text of their first 'keys'
// columns (trailing blanks dropped; the first row of a key wins): a look-up asked once per holding
// costs one hash probe. The answer is what 'read' makes of the row's other columns, once per row at
// the load, or null when no row has the key.
template <class Answer>
class KeyedRows {
  public:
    template <class Open, class Read>
    const Answer* find(int keys, Open&& open, Read&& read, std::initializer_list<QStringView> key) {
        if (!loaded_)
            load(keys, open, read);
        // Many of these tables hold no row at all: no key is made to find nothing.
        if (rows_.isEmpty())
            return nullptr;
        // Nor for a last part (mostly a ticker) that no row has: most holdings find nothing here.
        const QStringView last = trimRight(*(key.end() - 1));
        if (!lastParts_.contains(QString::fromRawData(last.data(), last.size())))
            return nullptr;
        const auto it = rows_.constFind(key_.of(key, true));
        return it == rows_.constEnd() ? nullptr : &it.value();
    }

    // The last part of every key, the rows read first if they were not.
    template <class Open, class Read>
    const QSet<QString>& lastParts(int keys, Open&& open, Read&& read) {
        if (!loaded_)
            load(keys, open, read);
        return lastParts_;
    }

  private:
    template <class Open, class Read>
    void load(int keys, Open& open, Read& read) {
        core::Query q(db());
        q.setDirect(true);
        open(q);
        QString k;
        while (q.next()) {
            k.resize(0);
            for (int c = 0; c < keys; ++c) {
                if (c > 0)
                    k += kKeySeparator;
                const QString part = q.asString(c);
                k += trimRight(part);
                if (c == keys - 1)
                    lastParts_.insert(trimRight(part).toString());
            }
            const qsizetype before = rows_.size();
            Answer& answer = rows_[k];
            if (rows_.size() == before)
                continue;
            answer = read(q);
        }
        loaded_ = true;
    }

    bool loaded_ = false;
    QHash<QString, Answer> rows_;
    QSet<QString> lastParts_;  // the last part of every key, trailing blanks dropped
    KeyText key_;
};

// The readers of a kept row: its column as text without surrounding blanks, or only its presence.
auto textAt(int column) {
    return [column](const core::Query& q) { return q.asString(column).trimmed(); };
}
struct Present {};
Present present(const core::Query&) {
    return {};
}

// The answers of a look-up that holds for the whole run (reference data the run does not write), by
// the texts it was asked with: computed on the first ask, then answered from memory.
template <class Answer>
class Remembered {
  public:
    using Key = std::initializer_list<std::reference_wrapper<const QString>>;
    template <class Compute>
    const Answer& get(Key key, Compute&& compute) {
        // Most holdings ask again what the one before asked (same portfolio, same instrument):
        // that answer is kept aside and found without building the key.
        if (sameAsLast(key))
            return last_;
        const int n = std::min(static_cast<int>(key.size()), kMaxParts);
        const QString& k = key_.of(key, false);
        auto it = answers_.constFind(k);
        if (it == answers_.constEnd())
            it = answers_.insert(k, compute());
        last_ = it.value();
        lastParts_ = static_cast<int>(key.size()) <= kMaxParts ? n : -1;
        std::copy(key.begin(), key.begin() + n, parts_);
        return last_;
    }

  private:
    static constexpr int kMaxParts = 4;
    // The parts are kept as shared copies: a part whose characters are the very ones kept (a literal,
    // a code the row above shares) is the same without comparing them.
    bool sameAsLast(Key key) const {
        if (lastParts_ != static_cast<int>(key.size()))
            return false;
        int i = 0;
        for (const QString& part : key) {
            const QString& kept = parts_[i++];
            if (kept.size() != part.size() || (kept.constData() != part.constData() && kept != part))
                return false;
        }
        return true;
    }

    QHash<QString, Answer> answers_;
    KeyText key_;
    int lastParts_ = -1;  // none kept
    QString parts_[kMaxParts];
    Answer last_{};
};

// The transactions that are repurchase sales of equities: their units are lent.
QString lentTransactions() {
    return QStringLiteral(
        "SELECT i.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC i WHERE i.Implicancia IN ('PACTO', 'VENTA',"
        " 'RV') GROUP BY i.Codigo_Transaccion HAVING COUNT(DISTINCT i.Implicancia) = 3");
}

// A refusal: the error row and no work row.
struct Refusal {
    QString modulo;
    QString texto;
};

// The source row: a committed position valued at the date and its ticker's master row in force
// then, under the names the selection gives them.
#define XJV_B2_SOURCE_COLUMNS(TEXT, NUMBER, DATE) \
    TEXT(Empresa, 10, "")                         \
    TEXT(Cartera, 10, "")                         \
    TEXT(Transaccion, 10, "")                     \
    TEXT(Nemotecnico, 30, "")                     \
    TEXT(Instrumento, 10, "")                     \
    TEXT(Serie, 30, "")                           \
    NUMBER(Cantidad, "")                          \
    NUMBER(PRESENCIA_BUR, "")                     \
    NUMBER(Valor_Libro, "")                       \
    NUMBER(Valor_Super, "")                       \
    NUMBER(Valor_Mercado_MC, "")                  \
    NUMBER(Provision, "")                         \
    NUMBER(Total_Final, "")                       \
    NUMBER(Precio_prom_cpa, "")                   \
    NUMBER(COSTO_CORREGIDO, "")                   \
    NUMBER(Precio_Mdo, "")                        \
    TEXT(Codigo_Instrumento, 10, "")              \
    TEXT(Serie_Maestro, 30, "")                   \
    TEXT(Codigo_Identidad, 10, "")                \
    TEXT(Moneda, 15, "")                          \
    TEXT(Codigo_Nemotecnico, 30, "")

struct SourceRow {
    XJV_WORK_ROW_MEMBERS(XJV_B2_SOURCE_COLUMNS)
    static const core::WorkTable& table();
    void readFrom(const core::WorkTableReader& reader);
};
XJV_WORK_ROW_DEFINE_READ(SourceRow, XJV_B2_SOURCE_COLUMNS)

// The selection's rows, kept in blocks that never move: adding a row copies none, and a block read
// to its end goes back to the allocator while the rest are read.
class KeptRows {
  public:
    SourceRow& add() {
        if (size_ % kBlock == 0)
            blocks_.push_back(std::make_unique<SourceRow[]>(kBlock));
        return at(size_++);
    }
    size_t size() const { return size_; }
    const SourceRow* last() { return size_ == 0 ? nullptr : &at(size_ - 1); }
    // The row at 'i', read in order: the block before the one 'i' opens is no longer read.
    const SourceRow& take(size_t i) {
        if (i % kBlock == 0 && i > 0)
            blocks_[i / kBlock - 1].reset();
        return at(i);
    }
    void clear() {
        blocks_.clear();
        size_ = 0;
    }

  private:
    static constexpr size_t kBlock = 128;
    SourceRow& at(size_t i) { return blocks_[i / kBlock][i % kBlock]; }
    std::vector<std::unique_ptr<SourceRow[]>> blocks_;
    size_t size_ = 0;
};

// The classifications the run reads, each a table kept by object and element.
enum Classification {
    kOtherInvestment,
    kFundClass,
    kGroup,
    kOwnImpairmentModel,
    kStatementMethod,
    kValuationCriterion,
    kValuationModel,
    kFundType,
    kEconomicActivity,
    kClassifications
};
const char* const kClassificationCodes[kClassifications] = {"CLA-OTRINV", "CLAFON-132", "GRUPO",
                                                            "MOD_PROPIO", "MCV_EEFF",   "CRI-VALORI",
                                                            "MODELO_VAL", "TIPFON2202", "ACTECONOMI"};

// The ticker data the run reads, each a table kept by ticker and portfolio.
enum TickerDatum { kHedge, kUnderlying, kFundSegment, kRealEstateType, kProgress, kManagement, kTickerData };
const char* const kTickerDatumCodes[kTickerData] = {"TIPOCOB",    "SUBYACB2",  "SEG-FONDO",
                                                    "TIPO-INMOB", "DESAVANCE", "TIPGESTION"};

// The tables every holding asks by its ticker; the others (a fund's data, the portfolio's and the
// issuer's classifications) are asked of few holdings or by other codes.
const Classification kTickerClassifications[] = {kOtherInvestment, kFundClass,          kOwnImpairmentModel,
                                                 kStatementMethod, kValuationCriterion, kValuationModel,
                                                 kFundType};
const TickerDatum kEveryTickerData[] = {kHedge, kProgress, kManagement};
bool askedOfEveryTicker(TickerDatum tipo) {
    return std::find(std::begin(kEveryTickerData), std::end(kEveryTickerData), tipo) !=
           std::end(kEveryTickerData);
}

class B2ReadBody : public generator::ReadBody {
  public:
    explicit B2ReadBody(const QString& sHolding) : sHolding_(sHolding.trimmed()) {}

    const core::WorkTable& table() const override { return B2WorkRow::table(); }
    void setUp(const ReadRun& run) override;
    int count(const ReadRun& run) override;
    void open(const ReadRun&, core::Query&) override { siguiente_ = 0; }
    bool nextRow(const ReadRun&, core::Query&) override {
        if (siguiente_ >= filas_.size()) {
            filas_.clear();  // read to its end: nothing of it is asked again
            siguiente_ = 0;
            return false;
        }
        source_ = &filas_.take(siguiente_++);
        return true;
    }
    bool derive(const core::Query&, ErrorList& errores) override;
    void insert(core::WorkTableWriter& writer) override { writer.insert(row_); }
    void tearDown(const ReadRun& run) override {
        filas_.clear();  // a stopped run leaves rows unread
        siguiente_ = 0;
        DM_Comun().Borra_OMD_Re_Allocation(run.form.fechaProceso);
    }

  private:
    QString selection(const ReadRun& run, const QString& columns, core::Params& params) const;
    void addDays(core::Params& params) const;
    struct Param {
        bool found = false;
        QString valor;
    };
    // 'asked': the answers of one place that asks, so that a holding asking what the one before
    // asked there finds it at once.
    QString param(const QString& proceso, const QString& parametro, bool& found) {
        return param(params_, proceso, parametro, found);
    }
    QString param(Remembered<Param>& asked, const QString& proceso, const QString& parametro, bool& found) {
        const Param p = asked.get({proceso, parametro}, [&] {
            Param r;
            r.found = DM_Comun().Busca_param_proceso(proceso, parametro, r.valor);
            return r;
        });
        found = p.found;
        return found ? p.valor : QString();
    }
    QString equivMem(const QString& proceso, const QString& objeto, const QString& sistema,
                     bool& found) const {
        QString valor;
        DM_FuncionesMemory().Busca_Equivalencia_Mem(proceso, objeto, sistema.trimmed(), fecha_, valor, found);
        return found ? valor.trimmed() : QString();
    }
    // A ticker's equivalence of an object that may have none at all ('hasAny': known per run).
    QString equivTicker(std::optional<bool>& hasAny, const QString& proceso, const QString& objeto,
                        const QString& nemo, bool& found) {
        if (!hasAny)
            hasAny = DM_FuncionesMemory().hasEquivalencesFor(proceso, objeto, fecha_);
        if (!*hasAny) {
            found = false;
            return QString();
        }
        return equivMem(proceso, objeto, nemo, found);
    }
    QString equiv(const QString& proceso, const QString& objeto, const QString& sistema) {
        return equiv(equivalencias_, proceso, objeto, sistema);
    }
    QString equiv(Remembered<QString>& asked, const QString& proceso, const QString& objeto,
                  const QString& sistema) {
        const QString s = core::Trimmed(sistema);
        return asked.get({proceso, objeto, s}, [&] {
            QString valor;
            DM_ComunInversiones().Busca_Equivalencia(proceso, objeto, s, fecha_, valor);
            return valor.trimmed();
        });
    }
    // The node description of the element's classification (trimmed); null when it has none.
    const QString* clasificacion(const QString& objeto, const QString& elemento, Classification clasif);
    QString nodo(const QString& objeto, const QString& elemento, Classification clasif) {
        const QString* fila = clasificacion(objeto, elemento, clasif);
        return fila ? *fila : QString();
    }
    // The node description of a classification of the first object, else of the second; found
    // false when neither has one.
    QString nodoDe(const QString& objeto, const QString& otro, const QString& elemento, Classification clasif,
                   bool& found);
    // The portfolio's node of that classification, asked where 'asked' keeps its answers.
    QString portfolioNode(Remembered<Param>& asked, const QString& cartera, Classification clasif,
                          bool& found) {
        const Param p = asked.get({cartera}, [&] {
            Param r;
            r.valor = nodoDe(QStringLiteral("CARTERA"), QStringLiteral("CARTERA"), cartera, clasif, r.found);
            return r;
        });
        found = p.found;
        return p.valor;
    }
    void abreClasificacion(core::Query& q, Classification clasif) const;
    void abreDato(core::Query& q, TickerDatum tipo) const;
    // Whether a table every holding asks by its ticker has a row for the text (its last key part, as
    // a ticker): a ticker in none of them finds nothing there without a probe in each.
    bool enTablasDeNemo(const QString& texto);
    // The ticker's datum of that type for exactly that portfolio (trimmed); null when it has none.
    const QString* datoUniversal(const QString& nemo, const QString& cartera, TickerDatum tipo);
    QString custodiaRV(const QString& cartera, const QString& transaccion, const QString& nemo);
    void cargaCustodias();
    struct Cartera {
        bool existe = false;
        QString descripcion, tipo;
    };
    Cartera cartera(const QString& codigo);
    // The issuer's country and its supervisor code (empty when it has none).
    struct PaisEmisor {
        QString pais, paisSup;
        bool equivalente = false;
    };
    PaisEmisor paisEmisor(const QString& emisor);
    struct Relacion {
        bool relacionada = false, hay = false;
        QString relacion;  // its first two characters, all the file reports of it
    };
    struct TaxNumber {
        bool noCredential = false;
        QString number, checkDigit;  // as written: "0" and empty for a foreign issuer
    };
    // The supervisor's instrument the equivalences give an instrument and series of an issuer.
    struct InstrumentoEmisor {
        QString codInstrumento, serieMaestro;
        bool found = false;
        QString instrumentoSup;
    };
    // What the run learns of an issuer, each part on its first ask: a holding finds its issuer
    // with one probe.
    struct Issuer {
        PaisEmisor country;
        std::optional<TaxNumber> taxNumber;
        std::optional<Relacion> relation;
        std::optional<Param> activity;
        std::optional<InstrumentoEmisor> instrument;  // the last one asked of the issuer
    };
    // The two issuers asked last are found without a probe: holdings of two issuers often alternate.
    Issuer& issuerOf(const QString& emisor) {
        for (LastIssuer& last : lastIssuers_) {
            if (last.issuer && core::SameText(emisor, last.code))
                return *last.issuer;
        }
        auto it = issuers_.find(emisor);
        if (it == issuers_.end()) {
            it = issuers_.insert(emisor, Issuer{paisEmisor(emisor), {}, {}, {}, {}});
            lastIssuers_[0] = {};  // an insert may move the others
        }
        // No other issuer is added before the next holding: the address holds until then.
        lastIssuers_[1] = std::move(lastIssuers_[0]);
        lastIssuers_[0] = {emisor, &it.value()};
        return *lastIssuers_[0].issuer;
    }
    // Whether the master of equity tickers holds the ticker. The master's row the holding was read
    // with is the usual answer; only when its code differs from the holding's (as a case-blind
    // server may join) is the whole master read, once per run.
    bool inTickerMaster(const SourceRow& row, const QString& nemo) {
        if (row.Codigo_Nemotecnico == nemo)
            return true;
        TDM_FuncionesMemory& m = DM_FuncionesMemory();
        if (!tickersLoaded_) {
            m.Carga_Nemotecnicos_RVari_Mem();
            tickersLoaded_ = true;
        }
        return m.Existe_Nemotecnico_RVari_Mem(nemo);
    }
    double redondeo(double valor) const {
        return reglaRedondeo_ ? core::RoundByAdjustment(reglaRedondeo_->type, reglaRedondeo_->decimals, valor)
                              : valor;
    }
    QString limpio(const QString& text) const { return DM_Comun().ValidaCaracteresCirculares(text); }
    // The cleaned text of one place that cleans, kept with the text it came from: the next holding
    // mostly asks the same there (its company, instrument, series).
    struct Limpio {
        QString texto, limpio;
        bool hay = false;
    };
    const QString& limpio(Limpio& ultimo, const QString& text) const {
        if (!ultimo.hay || !sameText(ultimo.texto, text)) {
            ultimo.texto = text;
            ultimo.limpio = limpio(text);
            ultimo.hay = true;
        }
        return ultimo.limpio;
    }

    // One position's values its phases share: the source row, its keys as read, and what a phase
    // leaves for a later one.
    struct Position {
        const SourceRow& r;
        ErrorList& errores;
        // The row's keys as the selection gives them, trimmed: the ticker, the master's instrument and
        // issuer, the holding's instrument, series, portfolio and transaction, the master's series.
        const QString& nemo = r.Nemotecnico.str();
        const QString& codInstrumento = r.Codigo_Instrumento.str();
        const QString& emisor = r.Codigo_Identidad.str();
        const QString& instrumentoFila = r.Instrumento.str();
        const QString& serieFila = r.Serie.str();
        const QString& carteraFila = r.Cartera.str();
        const QString& transaccion = r.Transaccion.str();
        const QString& serieMaestro = r.Serie_Maestro.str();
        Issuer* issuer = nullptr;
        QString paisSup{};  // the issuer's country as the supervisor codes it
        bool nacional = false;
        // The supervisor's instrument; the other-investment suffix may change it before the amounts.
        QString instrumentoSup{};
        unsigned listas = 0;           // the InstrumentLists instrumentoSup is in
        QString metodo{};              // the statement method, until the methods phase settles it
        QString runNumero{}, runDv{};  // the instrument's RUN as written
        Cartera datosCartera{};
        QString grupo{};  // the portfolio's 'GRUPO' node
        bool carteraGrupo = false;
        bool accion = false;  // a share: its issuer's economic activity is reported
        // Whether a table every holding asks by its ticker holds the ticker, or its cleaned text.
        bool nemoEnTablas = true, limpioEnTablas = true;
    };
    // The node of the ticker's classification, as nodo and nodoDe answer it.
    QString nodoNemo(const Position& p, const QString& objeto, Classification clasif) {
        return p.nemoEnTablas ? nodo(objeto, p.nemo, clasif) : QString();
    }
    QString nodoDeNemo(const Position& p, const QString& objeto, const QString& otro, Classification clasif,
                       bool& found) {
        found = false;
        return p.nemoEnTablas ? nodoDe(objeto, otro, p.nemo, clasif, found) : QString();
    }
    QString datoNemotecnico(const Position& p, TickerDatum tipo);
    QString cobertura(const Position& p, const QString& cartera);
    // The lists of the holding's supervisor instrument, worked out again only when it is another.
    void listasDe(Position& p) {
        if (!listasSup_ || !(p.instrumentoSup == listasSup_->first))
            listasSup_.emplace(p.instrumentoSup, instrumentLists(p.instrumentoSup));
        p.listas = listasSup_->second;
    }
    // The phases that derive the work row, in order (kPhases). Each throws Refusal to leave the
    // position out.
    void claves(Position& p);
    void paisDelEmisor(Position& p);
    void instrumentoSupervisor(Position& p);
    void monedaSupervisor(Position& p);
    void rutDelEmisor(Position& p);
    void runYFondoPrivado(Position& p);
    void prohibicionAjusteYFilial(Position& p);
    void unidadesPrestadas(Position& p);
    void claseDeFondo(Position& p);
    void custodia(Position& p);
    void susceptibleDeCustodia(Position& p);
    void relacionYRiesgo(Position& p);
    void nemotecnicoYSerie(Position& p);
    void montos(Position& p);
    void provisionVoluntaria(Position& p);
    void metodosYModelos(Position& p);
    void tipoDeFondo(Position& p);
    void actividadEconomica(Position& p);
    void datosDeFondo(Position& p);
    void efectoPatrimonio(Position& p);
    using Phase = void (B2ReadBody::*)(Position&);
    static const Phase kPhases[];

    QString sHolding_;
    Limpio empresaLimpia_, instrumentoLimpio_, instrumentoSupLimpio_, serieLimpia_;
    bool tickersLoaded_ = false;
    std::optional<bool> tickerCodes_, tickerSuffixes_, tickerSeries_;  // any equivalence of the object
    TDateTime fecha_ = 0;
    QString empresaUsuario_;
    bool pisoCero_ = false;  // the company's values below one are reported as zero, not one
    QString codigoProcesoDeterioro_;
    QString clasificadora_;
    QString monedaRedondeo_;
    // The portfolio's currency is fixed for the run, and so is its rule.
    std::optional<TDM_FuncionesMemory::RoundingRule> reglaRedondeo_;
    QString metodoDefecto_;
    int nodoCustodiable_ = 0, nodoExcepcion_ = 0, nodoNoCustodiable_ = 0;
    B1IdentityCaches instrumentos_;
    B1Statements sentencias_;
    B2WorkRow row_;
    // The selection, read whole by count(): its rows are the count, so its join runs once per run.
    KeptRows filas_;
    size_t siguiente_ = 0;  // the row after the current one
    const SourceRow* source_ = nullptr;
    // Reference data the run does not write, each read once per run.
    KeyedRows<QString> clasificaciones_[kClassifications];
    KeyedRows<QString> datosUniversales_[kTickerData];
    KeyedRows<QString> custodiaSistema_;
    // The custody of a ticker in one portfolio and transaction at its latest operation. Its texts
    // are places: the ticker's in nemotecnicos_, the others in the run's text pool (few portfolios,
    // transactions and custodians serve every item).
    struct Custodia {
        qsizetype nemo = 0;  // without trailing blanks
        int nemoSize = 0;
        int cartera = 0, transaccion = 0;  // without trailing blanks
        int rango = 0;                     // of its operation, latest first
        int custodia = 0;
    };
    // In ticker order, a ticker's custodies together: a holding's ticker is searched from the
    // place the holding before found its own, as holdings mostly come in ticker order too.
    std::vector<Custodia> custodias_;
    QString nemotecnicos_;
    size_t custodiaBuscada_ = 0;  // where the last ticker searched begins
    std::vector<QString> textosCustodia_;
    QHash<QString, int> lugarTexto_;  // of each text of the pool
    int lugarCustodia(QStringView text, int& last);
    const QString& textoCustodia(int lugar) const { return textosCustodia_[static_cast<size_t>(lugar)]; }
    QStringView nemoDe(const Custodia& c) const { return QStringView(nemotecnicos_).mid(c.nemo, c.nemoSize); }
    size_t primeraCustodia(QStringView nemo);
    int holdings_ = 0;  // the selection's rows, as count() gave them
    bool custodiasLeidas_ = false;
    KeyedRows<Present> excepcionesCustodia_, provisiones_;
    struct Subsidiary {
        double share = 0, equity = 0, result = 0;
    };
    KeyedRows<Subsidiary> filiales_;
    KeyedRows<double> prestamos_;
    Remembered<Param> params_, runExceptionAsked_, modelByPortfolio_, modelByCompany_,
        equityEffectByInstrument_, equityEffectByPortfolio_, equityEffectByCompany_;
    Remembered<Param> portfolioFundClass_, portfolioGroup_, ratingCodes_;  // by portfolio; by rating
    Remembered<QString> equivalencias_, instrumentCodes_, currencyCodes_, custodyCodes_, suffixCodes_;
    Remembered<Cartera> carteras_;
    Remembered<int> nodosCustodia_;
    QHash<QString, Issuer> issuers_;
    struct LastIssuer {
        QString code;
        Issuer* issuer = nullptr;
    };
    LastIssuer lastIssuers_[2];                              // the last asked first
    std::optional<QSet<QString>> elementosConDatos_;         // the last key parts of every such table
    std::optional<std::pair<QString, unsigned>> listasSup_;  // the last instrument's lists
};

QString B2ReadBody::selection(const ReadRun& run, const QString& columns, core::Params& params) const {
    const generator::Scope scope = generator::scopeOf(run, QStringLiteral("a."));
    params = scope.params;
    // The master's row in force at the date: a ticker with a history gives one row per position.
    return QStringLiteral("SELECT ") + columns +
           QStringLiteral(
               " FROM YQ_RES_VALORIZA_RV a JOIN YQ_FIN_NEM_RVARI b ON a.Nemotecnico = b.Codigo_Nemotecnico"
               " AND b.Fecha_Desde <= :fdesde AND (b.Fecha_Hasta IS NULL OR b.Fecha_Hasta >= :fhasta)"
               " WHERE a.Fecha_Cierre = :fecha AND a.Comprometido = 'T'") +
           scope.sql;
}

// A day among the parameters binds as bindDate binds it, on either reader.
void B2ReadBody::addDays(core::Params& params) const {
    const QVariant dia = core::ToQDateTime(fecha_);
    for (const char* f : {":fdesde", ":fhasta", ":fecha"})
        params.append({QLatin1String(f), dia});
}

// Each text of the row just read kept as the row above keeps it, or as this row keeps its ticker, where
// the two are the same (one buffer shared), else as a copy of its own, so that the reader's buffers
// serve the next row: most columns repeat from row to row, and the master's code is mostly the ticker.
template <int Width>
void keepText(core::WorkText<Width>& kept, const core::WorkText<Width>& read,
              const core::WorkText<Width>* above, const QString& ticker) {
    const QString& text = read.str();
    if (above && sameText(above->str(), text)) {
        kept = *above;
    } else if (sameText(ticker, text)) {
        kept = ticker;
    } else if (!text.isNull()) {
        kept = QString(text.constData(), text.size());
    }
}
#define XJV_B2_KEEP_TEXT(name, width, field) \
    keepText(kept.name, read.name, above ? &above->name : nullptr, kept.Nemotecnico.str());
#define XJV_B2_KEEP_NUMBER(name, field) kept.name = read.name;

// The selection read whole: its rows are the count, so its join runs once per run.
int B2ReadBody::count(const ReadRun& run) {
    core::Params params;
    const QString sql = selection(
        run,
        core::selectColumns(SourceRow::table(), QStringLiteral("a."),
                            {{QStringLiteral("Codigo_Instrumento"), QStringLiteral("b.Codigo_Instrumento")},
                             {QStringLiteral("Serie_Maestro"), QStringLiteral("b.Serie")},
                             {QStringLiteral("Codigo_Identidad"), QStringLiteral("b.Codigo_Identidad")},
                             {QStringLiteral("Moneda"), QStringLiteral("b.Moneda")},
                             {QStringLiteral("Codigo_Nemotecnico"), QStringLiteral("b.Codigo_Nemotecnico")}}),
        params);
    addDays(params);
    filas_.clear();
    siguiente_ = 0;
    core::WorkTableReader reader(db(), sql, params);
    SourceRow read;  // its texts' buffers serve every row
    while (reader.next()) {
        reader.read(read);
        const SourceRow* above = filas_.last();
        SourceRow& kept = filas_.add();
        XJV_B2_SOURCE_COLUMNS(XJV_B2_KEEP_TEXT, XJV_B2_KEEP_NUMBER, XJV_B2_KEEP_NUMBER)
    }
    holdings_ = static_cast<int>(filas_.size());
    return holdings_;
}

void B2ReadBody::setUp(const ReadRun& run) {
    TDM_Variables_Menu& menu = DM_Variables_Menu();
    fecha_ = run.form.fechaProceso;
    empresaUsuario_ = run.empresaUsuario.trimmed();
    pisoCero_ = empresaUsuario_ == QLatin1String("TORMIVAL");
    nodoCustodiable_ = run.nodoCustodiable;
    nodoExcepcion_ = run.nodoExcepcion;
    nodoNoCustodiable_ = run.nodoNoCustodiable;
    bool found = false;
    codigoProcesoDeterioro_ = param(QStringLiteral("VALORIZA"), QStringLiteral("CODPROCDET"), found);
    if (!found)
        codigoProcesoDeterioro_ = QStringLiteral("PROV-1629");
    metodoDefecto_ = param(QStringLiteral("PROC-EEFF"), QStringLiteral("P_DEFECTO"), found);
    if (!found)
        metodoDefecto_ = QStringLiteral("VR");
    clasificadora_ = DM_Ayuda_Tipo_Empresas().Default_TipEmp(empresaUsuario_, menu.fItem_Dir_Usuario,
                                                             QStringLiteral("AGENCIACLA"));
    // The rows of re-allocated operations that the units lent are summed over: only the items of
    // equity repurchase sales, the only ones that sum reads.
    DM_Comun().Detalle_OMD_Re_Allocation(
        QStringLiteral("b.Transaccion IN (") + lentTransactions() + QLatin1Char(')'), false, true, true, true,
        true, fecha_);

    const QString cartera =
        run.form.consolida ? DM_ComunInversiones().Determina_Cartera_Pid(empresaUsuario_, double(run.pid))
                           : run.form.cartera.trimmed();
    QString descripcion, identidad, prorrateo;
    DM_Carteras().Leer_Cartera(QString(), cartera, descripcion, identidad, monedaRedondeo_, prorrateo, found);

    TDM_FuncionesMemory& m = DM_FuncionesMemory();
    m.Carga_Valores_Equivalencia(fecha_);
    m.Carga_Valores_Redondeo_Monedas_Mem(fecha_);
    reglaRedondeo_ = m.roundingRuleOf(monedaRedondeo_, fecha_);
    m.Carga_Identidad_Credencial_Mem();
    m.Carga_Prohibicion_Emisor_Nemotecnico(fecha_);
    m.Carga_Item_Direccion_Identidad_Mem(fecha_);
    m.Carga_Valores_Division_Geografica_Mem();
    m.Carga_Emisor_Pagador_Mem(fecha_);
    m.Carga_Nro_Clasif_Riesgo();
    m.Carga_Valores_Clasif_Riesgo_Mem(fecha_);
    tickersLoaded_ = false;
    tickerCodes_.reset();
    tickerSuffixes_.reset();
    tickerSeries_.reset();
    instrumentos_.Carga_Valores_Equivalencia_Instrum(fecha_);
}

void B2ReadBody::abreClasificacion(core::Query& q, Classification clasif) const {
    q.prepare(
        QStringLiteral("SELECT a.OBJETO, a.ELEMENTO, b.DESCRIPCION_NODO FROM YQ_SYS_CLASIF_OBJ a"
                       " JOIN YQ_SYS_EST_CLA b ON a.CODIGO_CLASIF = b.CODIGO_OBJETO AND a.NODO = b.NODO"
                       " WHERE a.CODIGO_CLASIF = :clasif"));
    q.bind(QStringLiteral(":clasif"), QString::fromLatin1(kClassificationCodes[clasif]));
    q.exec();
}

const QString* B2ReadBody::clasificacion(const QString& objeto, const QString& elemento,
                                         Classification clasif) {
    return clasificaciones_[clasif].find(2, [&](core::Query& q) { abreClasificacion(q, clasif); }, textAt(2),
                                         {objeto, core::Trimmed(QStringView(elemento))});
}

bool B2ReadBody::enTablasDeNemo(const QString& texto) {
    if (!elementosConDatos_) {
        QSet<QString> todos;
        for (const Classification clasif : kTickerClassifications) {
            todos.unite(clasificaciones_[clasif].lastParts(
                2, [&](core::Query& q) { abreClasificacion(q, clasif); }, textAt(2)));
        }
        for (const TickerDatum tipo : kEveryTickerData) {
            todos.unite(datosUniversales_[tipo].lastParts(
                2, [&](core::Query& q) { abreDato(q, tipo); }, textAt(2)));
        }
        elementosConDatos_ = std::move(todos);
    }
    const QStringView last = trimRight(texto);
    return elementosConDatos_->contains(QString::fromRawData(last.data(), last.size()));
}

QString B2ReadBody::nodoDe(const QString& objeto, const QString& otro, const QString& elemento,
                           Classification clasif, bool& found) {
    const QString* fila = clasificacion(objeto, elemento, clasif);
    if (!fila && otro != objeto)
        fila = clasificacion(otro, elemento, clasif);
    found = fila != nullptr;
    return found ? *fila : QString();
}

B2ReadBody::Cartera B2ReadBody::cartera(const QString& codigo) {
    return carteras_.get({codigo}, [&] {
        core::Query& q =
            sentencias_.consulta(QStringLiteral("SELECT DESCRIPCION, TIPO_CARTERA FROM YQ_FIN_CARTERAS"
                                                " WHERE COD_EMPRESA = :emp AND COD_CARTERA = :car"));
        q.bind(QStringLiteral(":emp"), empresaUsuario_);
        q.bind(QStringLiteral(":car"), codigo);
        q.exec();
        if (!q.next())
            return Cartera{};
        Cartera fila{true, q.asString(0).trimmed(), q.asString(1).trimmed()};
        q.finish();
        return fila;
    });
}

B2ReadBody::PaisEmisor B2ReadBody::paisEmisor(const QString& emisor) {
    TDM_FuncionesMemory& m = DM_FuncionesMemory();
    PaisEmisor p;
    m.Pais_Para_CodGeo_Mem(m.Codigo_Geo_IdDir_Mem(emisor, m.default_direccion_Mem(emisor, fecha_)), p.pais);
    p.pais = p.pais.trimmed();
    if (!p.pais.isEmpty())
        p.paisSup = equivMem(QStringLiteral("SVS-1835"), QStringLiteral("PAISES"), p.pais, p.equivalente);
    return p;
}

// The custody of the ticker's latest operation of that transaction in the portfolio, as
// Busca_Custodia_RV answers it; the run's operations are read once.
QString B2ReadBody::custodiaRV(const QString& carteraFila, const QString& transaccion, const QString& nemo) {
    const QString* sistema = custodiaSistema_.find(
        1,
        [&](core::Query& q) {
            q.prepare(
                QStringLiteral(
                    "SELECT Codigo_Equiv, Codigo_Sistema FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'RV'"
                    " AND Codigo_Objeto = 'NEMOTEC' AND ") +
                session::lookups::validOnDay(QString(), QStringLiteral("dia")));
            session::lookups::bindValidOnDay(q, QStringLiteral("dia"), fecha_);
            q.exec();
        },
        textAt(1), {nemo});
    // Trimmed as views of the holding's own texts, which outlive them: nothing is copied to compare.
    const QStringView cartera = core::Trimmed(QStringView(carteraFila));
    const QStringView tipo = core::Trimmed(QStringView(transaccion));
    // A ticker known by another code in the operations takes the routine's own two-code search.
    if (cartera.isEmpty() || (sistema && !sistema->isEmpty() && *sistema != nemo)) {
        return DM_Comun().Busca_Custodia_RV(empresaUsuario_, carteraFila, transaccion, fecha_, nemo);
    }
    if (!custodiasLeidas_)
        cargaCustodias();
    for (size_t i = primeraCustodia(nemo); i < custodias_.size() && nemoDe(custodias_[i]) == nemo; ++i) {
        const Custodia& c = custodias_[i];
        if (textoCustodia(c.cartera) == cartera && textoCustodia(c.transaccion) == tipo)
            return textoCustodia(c.custodia);
    }
    return QString();
}

// The first custody of the ticker, else where it would be.
size_t B2ReadBody::primeraCustodia(QStringView nemo) {
    size_t& i = custodiaBuscada_;
    if (i < custodias_.size() && nemoDe(custodias_[i]) == nemo)
        return i;
    // The ticker after the last one found.
    while (i < custodias_.size() && nemoDe(custodias_[i]) < nemo)
        if (++i == custodias_.size() || nemoDe(custodias_[i]) != nemoDe(custodias_[i - 1]))
            break;
    if (i < custodias_.size() && nemoDe(custodias_[i]) == nemo)
        return i;
    i = static_cast<size_t>(
        std::lower_bound(custodias_.begin(), custodias_.end(), nemo,
                         [&](const Custodia& c, QStringView n) { return nemoDe(c) < n; }) -
        custodias_.begin());
    return i;
}

// The text's place in the custody load's pool, added when new; 'last' keeps the place this use asked
// last, which mostly answers the next ask.
int B2ReadBody::lugarCustodia(QStringView text, int& last) {
    if (last >= 0 && textoCustodia(last) == text)
        return last;
    const QString key = QString::fromRawData(text.data(), text.size());
    auto it = lugarTexto_.constFind(key);
    if (it == lugarTexto_.constEnd()) {
        textosCustodia_.push_back(text.toString());
        it = lugarTexto_.insert(textosCustodia_.back(), static_cast<int>(textosCustodia_.size() - 1));
    }
    last = it.value();
    return last;
}

// The custody of each portfolio, transaction and ticker at its latest operation up to the date
// (of one day, the lowest folio). Only the operations are sorted, once: sorting every item with
// its operation's date cost more than the rest of the load.
void B2ReadBody::cargaCustodias() {
    QHash<QString, int> rangos;  // by transaction and folio: the operation's place, latest first
    KeyText clave;
    {
        core::Query q(db());
        q.setDirect(true);
        q.prepare(
            QStringLiteral("SELECT Transaccion, Folio_Interno FROM YQ_TRA_OMD"
                           " WHERE Empresa = :emp AND Fecha_Operacion <= :fecha"
                           " ORDER BY Fecha_Operacion DESC, Folio_Interno"));
        q.bind(QStringLiteral(":emp"), empresaUsuario_);
        q.bindDate(QStringLiteral(":fecha"), fecha_);
        q.exec();
        while (q.next()) {
            const QString transaccion = q.asString(0), folio = q.asString(1);
            const QString& k = clave.of({transaccion, folio}, true);
            if (!rangos.contains(k))
                rangos.insert(k, static_cast<int>(rangos.size()));
        }
    }
    custodias_.clear();
    nemotecnicos_.clear();
    custodiaBuscada_ = 0;
    textosCustodia_.clear();
    lugarTexto_.clear();
    // In the ticker index's order, as the items were met when they were sorted with their operations.
    core::WorkTableReader items(
        db(),
        QStringLiteral("SELECT Transaccion, Folio_Interno, Cartera, Nemotecnico, Custodia_Dest"
                       " FROM YQ_TRA_OMD_DET_RF WHERE Empresa = :emp ORDER BY Nemotecnico"),
        {{QStringLiteral(":emp"), empresaUsuario_}});
    // Items of one operation often follow each other: its place is looked up once for them.
    QString transaccion, folio, nemoLeido, custodia;
    int rango = -1;  // none: an operation after the date
    bool primero = true;
    int ultimaCartera = -1, ultimoTipo = -1, ultimaCustodia = -1;
    std::vector<Custodia> leidas;  // every item of an operation up to the date, as met
    // Room for about twice the run's holdings (most items loaded are of the run's own tickers): room
    // never written costs nothing, a copy to grow would.
    const size_t espacio = 2 * static_cast<size_t>(holdings_) + 64;
    leidas.reserve(espacio);
    nemotecnicos_.reserve(static_cast<qsizetype>(espacio) * 12);
    while (items.next()) {
        const QString t = items.text(0), f = items.text(1);
        if (primero || t != transaccion || f != folio) {
            transaccion = t;
            folio = f;
            primero = false;
            const auto it = rangos.constFind(clave.of({transaccion, folio}, true));
            rango = it == rangos.constEnd() ? -1 : it.value();
        }
        if (rango < 0)
            continue;
        Custodia c;
        // The view needs its text alive until it is appended.
        nemoLeido = items.text(3);
        const QStringView nemo = trimRight(nemoLeido);
        c.nemo = nemotecnicos_.size();
        c.nemoSize = static_cast<int>(nemo.size());
        nemotecnicos_ += nemo;
        c.cartera = lugarCustodia(trimRight(items.text(2)), ultimaCartera);
        c.transaccion = lugarCustodia(trimRight(transaccion), ultimoTipo);
        c.rango = rango;
        items.text(4, std::numeric_limits<int>::max(), custodia);  // trimmed, in the kept buffer
        c.custodia = lugarCustodia(custodia, ultimaCustodia);
        leidas.push_back(c);
    }
    // A ticker's items keep the order they were met in; the index's order mostly is the ticker order.
    const auto antes = [&](const Custodia& a, const Custodia& b) { return nemoDe(a) < nemoDe(b); };
    if (!std::is_sorted(leidas.begin(), leidas.end(), antes))
        std::stable_sort(leidas.begin(), leidas.end(), antes);
    // Of a ticker's items in one portfolio and transaction, the one of the latest operation (the first
    // met among those of one operation) is kept, in place.
    size_t kept = 0, desde = 0;  // the custodies kept, the current ticker's first
    for (size_t r = 0; r < leidas.size(); ++r) {
        const Custodia c = leidas[r];
        if (desde < kept && nemoDe(leidas[desde]) != nemoDe(c))
            desde = kept;
        const auto end = leidas.begin() + static_cast<std::ptrdiff_t>(kept);
        const auto igual = std::find_if(
            leidas.begin() + static_cast<std::ptrdiff_t>(desde), end,
            [&](const Custodia& k) { return k.cartera == c.cartera && k.transaccion == c.transaccion; });
        if (igual == end)
            leidas[kept++] = c;
        else if (c.rango < igual->rango)
            *igual = c;
    }
    leidas.resize(kept);
    custodias_ = std::move(leidas);
    custodiasLeidas_ = true;
}

// The ticker's data of each type in force at the date, read once per run, the latest start first.
void B2ReadBody::abreDato(core::Query& q, TickerDatum tipo) const {
    q.prepare(
        QStringLiteral("SELECT c.Cartera, c.Nemotecnico, c.VALOR FROM YQ_FIN_NEM_DATADI_UNI c"
                       " WHERE c.Tipo_Dato = :tipo AND c.Cartera IS NOT NULL AND c.Fecha_Desde <= :fdesde"
                       " AND (c.Fecha_Hasta >= :fhasta OR c.Fecha_Hasta IS NULL)"
                       " ORDER BY c.Fecha_Desde DESC"));
    q.bind(QStringLiteral(":tipo"), QString::fromLatin1(kTickerDatumCodes[tipo]));
    q.bindDate(QStringLiteral(":fdesde"), fecha_);
    q.bindDate(QStringLiteral(":fhasta"), fecha_);
    q.exec();
}

const QString* B2ReadBody::datoUniversal(const QString& nemo, const QString& carteraFila, TickerDatum tipo) {
    return datosUniversales_[tipo].find(2, [&](core::Query& q) { abreDato(q, tipo); }, textAt(2),
                                        {core::Trimmed(QStringView(carteraFila)), nemo});
}

// The ticker's datum of that type for the portfolio (empty: every portfolio) at its latest start.
QString B2ReadBody::datoNemotecnico(const Position& p, TickerDatum tipo) {
    if (!p.limpioEnTablas && askedOfEveryTicker(tipo))
        return QString();
    for (const QString& c : {p.carteraFila, QString()}) {
        if (const QString* fila = datoUniversal(row_.Nemotecnico.str(), c, tipo))
            return *fila;
    }
    return QString();
}

// The ticker's hedge type in the portfolio; "N" when it has none.
QString B2ReadBody::cobertura(const Position& p, const QString& carteraFila) {
    const QString* fila = p.nemoEnTablas ? datoUniversal(p.nemo, carteraFila, kHedge) : nullptr;
    const QString valor = fila ? *fila : QString();
    return valor.isEmpty() ? QStringLiteral("N") : valor;
}

const B2ReadBody::Phase B2ReadBody::kPhases[] = {
    &B2ReadBody::claves,
    &B2ReadBody::paisDelEmisor,
    &B2ReadBody::instrumentoSupervisor,
    &B2ReadBody::monedaSupervisor,
    &B2ReadBody::rutDelEmisor,
    &B2ReadBody::runYFondoPrivado,
    &B2ReadBody::prohibicionAjusteYFilial,
    &B2ReadBody::unidadesPrestadas,
    &B2ReadBody::claseDeFondo,
    &B2ReadBody::custodia,
    &B2ReadBody::susceptibleDeCustodia,
    &B2ReadBody::relacionYRiesgo,
    &B2ReadBody::nemotecnicoYSerie,
    &B2ReadBody::montos,
    &B2ReadBody::provisionVoluntaria,
    &B2ReadBody::metodosYModelos,
    &B2ReadBody::tipoDeFondo,
    &B2ReadBody::actividadEconomica,
    &B2ReadBody::datosDeFondo,
    &B2ReadBody::efectoPatrimonio,
};

bool B2ReadBody::derive(const core::Query&, ErrorList& errores) {
    row_.reset();
    const SourceRow& row = *source_;
    Position p{row, errores};
    errores.setHolding(p.nemo, QString(), p.codInstrumento, QString());
    try {
        for (const Phase phase : kPhases)
            (this->*phase)(p);
    } catch (const Refusal& r) {
        errores.Inserta_Errores(r.modulo, r.texto);
        return false;
    }
    return true;
}

void B2ReadBody::claves(Position& p) {
    const SourceRow& r = p.r;
    row_.Empresa = limpio(empresaLimpia_, r.Empresa);
    row_.Cartera = p.carteraFila;
    row_.Fecha_Proceso = fecha_;
    row_.Instrumento = limpio(instrumentoLimpio_, p.codInstrumento);
    row_.Nemotecnico = limpio(p.nemo);
    // The ticker comes trimmed from the selection: it is its own key in every table asked by it.
    p.nemoEnTablas = enTablasDeNemo(p.nemo);
    p.limpioEnTablas =
        row_.Nemotecnico.str() == p.nemo ? p.nemoEnTablas : enTablasDeNemo(row_.Nemotecnico.str());
    p.metodo = metodoDefecto_;
}

// Issuer's country and its supervisor code.
void B2ReadBody::paisDelEmisor(Position& p) {
    p.issuer = &issuerOf(p.emisor);
    const PaisEmisor& paisEmisorFila = p.issuer->country;
    const QString& pais = paisEmisorFila.pais;
    if (pais.isEmpty()) {
        throw Refusal{QStringLiteral("Datos Emisor : "),
                      QStringLiteral("No existe Pais,para Emisor ") + p.emisor};
    }
    p.paisSup = paisEmisorFila.paisSup;
    if (!paisEmisorFila.equivalente) {
        throw Refusal{kEquiv, QStringLiteral("No existe Código de Equivalencia Para Pais :") + pais +
                                  QStringLiteral(" Emisor :") + p.emisor};
    }
    row_.PAIS = p.paisSup;
    p.nacional = p.paisSup == QLatin1String("CL");
}

void B2ReadBody::instrumentoSupervisor(Position& p) {
    // An issuer's holdings are mostly of one instrument and series: its answer is kept by the issuer,
    // whose code and country are the look-up's other keys.
    std::optional<InstrumentoEmisor>& kept = p.issuer->instrument;
    if (!kept || !sameText(kept->codInstrumento, p.codInstrumento) ||
        !sameText(kept->serieMaestro, p.serieMaestro)) {
        InstrumentoEmisor nuevo{p.codInstrumento, p.serieMaestro, false, QString()};
        nuevo.found = instrumentos_.Busca_Equivalencia_Instrum_Mem(
            kSvs, p.codInstrumento, QStringLiteral("0"), fecha_, p.serieMaestro, p.emisor,
            p.issuer->country.pais, nuevo.instrumentoSup);
        kept = std::move(nuevo);
    }
    p.instrumentoSup = kept->instrumentoSup;
    if (!kept->found) {
        p.instrumentoSup = equiv(instrumentCodes_, kSvs, QStringLiteral("INSTRUM"), p.codInstrumento);
    }
    p.instrumentoSup = core::Trimmed(p.instrumentoSup);
    if (p.instrumentoSup.isEmpty()) {
        throw Refusal{
            kEquiv, QStringLiteral("No existe Equivalencia(SVS-1835) Para Instrumento :") + p.codInstrumento};
    }
    QString otrInv = nodoNemo(p, QStringLiteral("NEMRVAR"), kOtherInvestment);
    if (otrInv.isEmpty())
        otrInv = nodo(QStringLiteral("INSTRUM"), p.instrumentoFila, kOtherInvestment);
    p.instrumentoSup += otrInv;
    listasDe(p);
}

void B2ReadBody::monedaSupervisor(Position& p) {
    const QString& moneda = p.r.Moneda;
    row_.MONEDA = equiv(currencyCodes_, kSvs, QStringLiteral("MONEDA"), moneda);
    if (row_.MONEDA.isEmpty()) {
        throw Refusal{kEquiv, QStringLiteral("No existe Equivalencia(SVS-1835) Para Moneda ") + moneda +
                                  QStringLiteral(" Nemotécnico ") + p.nemo};
    }
}

// The issuer's country is the issuer's own: its RUT as written is kept per issuer.
void B2ReadBody::rutDelEmisor(Position& p) {
    Issuer& issuer = *p.issuer;
    if (!issuer.taxNumber)
        issuer.taxNumber = [&] {
            TaxNumber nuevo;
            QString credencial;
            DM_FuncionesMemory().Busca_Identidad_Credencial_Mem(p.emisor, credencial);
            credencial = credencial.trimmed();
            nuevo.noCredential = credencial.isEmpty();
            nuevo.number = QStringLiteral("0");
            if (p.nacional) {
                QString numero = limpio(credencial.section(QLatin1Char('-'), 0, 0)).trimmed();
                if (numero.isEmpty())
                    numero = QStringLiteral("0");
                nuevo.number = nineDigits(numero);
                nuevo.checkDigit = limpio(credencial.section(QLatin1Char('-'), 1)).left(1);
            }
            return nuevo;
        }();
    const TaxNumber& rut = *issuer.taxNumber;
    if (rut.noCredential && p.nacional) {
        throw Refusal{QStringLiteral("Datos Emisor : "), QStringLiteral("No existe Credencial,Emisor ") +
                                                             p.emisor + QStringLiteral(" Nemotécnico :") +
                                                             p.nemo};
    }
    row_.RUT_TXT = rut.number;
    row_.DV_TXT = rut.checkDigit;
}

// The instrument's RUN; a private investment fund reports it as the fund's RUT, with its name.
void B2ReadBody::runYFondoPrivado(Position& p) {
    row_.RUN_TXT = QStringLiteral("0");
    row_.DV_RUN_TXT = QString();
    p.runNumero = QStringLiteral("0");
    if (!(p.listas & kWithoutRun)) {
        QString e, i, s, sector, pais, run, mon;
        bool ok = false;
        DM_Comun_Gestion().Datos_Nemotecnico(p.nemo, fecha_, e, i, s, sector, pais, run, mon, ok);
        run = run.trimmed();
        bool excepcion = false;
        param(runExceptionAsked_, QStringLiteral("RUNB2_1835"), p.instrumentoSup, excepcion);
        if (run.isEmpty() && p.nacional && !excepcion) {
            throw Refusal{QStringLiteral("Datos Instrumento : "),
                          QStringLiteral("No existe RUN,Instrumento ") + p.instrumentoSup +
                              QStringLiteral(" Nemotécnico :") + p.nemo};
        }
        if (p.nacional) {
            p.runNumero = limpio(run.section(QLatin1Char('-'), 0, 0)).trimmed();
            if (p.runNumero.isEmpty())
                p.runNumero = QStringLiteral("0");
            p.runNumero = nineDigits(p.runNumero);
            p.runDv = limpio(run.section(QLatin1Char('-'), 1)).left(1);
            row_.RUN_TXT = p.runNumero;
            row_.DV_RUN_TXT = p.runDv;
        }
    }

    if (p.codInstrumento == QLatin1String("CFIP") || p.instrumentoSup == QLatin1String("CFIPOIND")) {
        row_.RUT_FONDO_P = p.runNumero;
        row_.DV_RUT_FONDO_P = p.runDv;
        row_.RUN_TXT = QString();
        row_.DV_RUN_TXT = QStringLiteral("0");
        core::Query& q = sentencias_.consulta(
            QStringLiteral("SELECT Descripcion FROM YQ_FIN_NEM_RVARI WHERE Codigo_Nemotecnico = :nemo"));
        q.bind(QStringLiteral(":nemo"), p.nemo);
        q.exec();
        row_.NOMBRE_FONDO_P = q.next() ? q.asString(0) : QString();
    } else {
        row_.RUT_FONDO_P = QStringLiteral("0");
        row_.DV_RUT_FONDO_P = QStringLiteral("0");
        row_.NOMBRE_FONDO_P = QStringLiteral("NO APLICA");
    }
}

// Prohibition, the economic-value adjustment of a fund and the issuer's figures as a subsidiary.
void B2ReadBody::prohibicionAjusteYFilial(Position& p) {
    row_.Prohibicion = DM_FuncionesMemory().Busca_Prohibicion_Emisor_Nemotecnico_Mem(p.emisor, p.nemo)
                           ? QStringLiteral("S")
                           : QStringLiteral("N");

    if (p.instrumentoSup == QLatin1String("CFI")) {
        double precio = 0;
        QString monedaPrecio;
        bool hay = false;
        DM_ComunInversiones().Leer_Precios_Renta_Variable(p.nemo, fecha_, QStringLiteral("ECONOMICO"), precio,
                                                          monedaPrecio, hay);
        row_.AJUSTE_VALOR = hay && precio > 0 ? QStringLiteral("S") : QStringLiteral("N");
    }

    row_.ACTIVO_MARGEN = QStringLiteral("N");
    if (const Subsidiary* filial = filiales_.find(
            1,
            [&](core::Query& q) {
                q.prepare(
                    QStringLiteral("SELECT CODIGO_EMPRESA, PORCEN_PATRIMONIO, PATRIMONIO, RESULTADO"
                                   " FROM YQ_SYS_DEF_HOLDING_FECHAS"
                                   " WHERE SYS_CODIGO_HOLDING = :holding AND SYS_TIPO_RELACION = 'FI'"
                                   " AND FECHA_DESDE <= :fdesde"
                                   " AND (FECHA_HASTA >= :fhasta OR FECHA_HASTA IS NULL)"));
                q.bind(QStringLiteral(":holding"), sHolding_);
                q.bindDate(QStringLiteral(":fdesde"), fecha_);
                q.bindDate(QStringLiteral(":fhasta"), fecha_);
                q.exec();
            },
            [](const core::Query& q) {
                return Subsidiary{q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()};
            },
            {p.emisor})) {
        row_.PARTICIPACION_PORCENTUAL = filial->share;
        row_.PATRIMONIO_FILIAL = filial->equity;
        row_.RESULTADO_SOCIEDAD_FILIAL = filial->result;
    }
}

// Units lent under repurchase sales of equities in force at the date.
void B2ReadBody::unidadesPrestadas(Position& p) {
    row_.ACCION_PRESTAMO = QStringLiteral("N");
    // The re-allocation rows are written in setUp, before the first holding reads them.
    const double* prestamo = prestamos_.find(
        2,
        [&](core::Query& q) {
            q.prepare(QStringLiteral(
                          "SELECT b.Cartera, b.Nemotecnico, SUM(b.Valor_Nominal) FROM YQ_TEMP_OMD_DET_RF b"
                          " JOIN YQ_TRA_OMD a ON a.Folio_Interno = b.Folio_Interno"
                          " AND a.Transaccion = b.Transaccion AND a.Empresa = b.Empresa"
                          " WHERE b.Empresa = :emp AND b.Pid = :pid AND a.Fecha_Operacion <= :fop"
                          " AND a.Fecha_Vcto_Pacto >= :fvcto AND b.Transaccion IN (") +
                      lentTransactions() + QStringLiteral(") GROUP BY b.Cartera, b.Nemotecnico"));
            q.bind(QStringLiteral(":emp"), empresaUsuario_);
            q.bind(QStringLiteral(":pid"), QString::number(session::RunId()));
            q.bindDate(QStringLiteral(":fop"), fecha_);
            q.bindDate(QStringLiteral(":fvcto"), fecha_);
            q.exec();
        },
        [](const core::Query& q) { return q.value(2).toDouble(); }, {p.carteraFila, p.nemo});
    const double prestadas = prestamo ? *prestamo : 0;
    if (prestadas > 0) {
        row_.ACCION_PRESTAMO = QStringLiteral("S");
        row_.UNIDADES_EN_PRESTAMO = prestadas;
    }
}

// Fund classification of the ticker, else of the portfolio.
void B2ReadBody::claseDeFondo(Position& p) {
    QString tipoFondo, descripcionFondo, nombreCartera;
    p.datosCartera = cartera(p.carteraFila);
    const QString descCartera = p.datosCartera.descripcion;
    const QString tipoCartera = p.datosCartera.tipo;
    bool nemoClafon = false, carteraClafon = false;
    const QString clafonNemo =
        nodoDeNemo(p, QStringLiteral("NEMOTECNIC"), QStringLiteral("NEMRVAR"), kFundClass, nemoClafon);
    const QString clafonCartera =
        portfolioNode(portfolioFundClass_, p.carteraFila, kFundClass, carteraClafon);
    p.grupo = portfolioNode(portfolioGroup_, p.carteraFila, kGroup, p.carteraGrupo);
    const QString vidaOGral =
        p.grupo == QLatin1String("VIDA") ? QStringLiteral("VIDA") : QStringLiteral("GRAL");
    if (nemoClafon) {
        tipoFondo = clafonNemo;
        descripcionFondo = limpio(descCartera);
        nombreCartera = QStringLiteral("NO APLICA");
        p.metodo = QStringLiteral("CUI");
        if (!carteraClafon && p.carteraGrupo) {
            tipoFondo = vidaOGral;
            descripcionFondo = QStringLiteral("NO APLICA");
        }
    } else if (carteraClafon) {
        tipoFondo = clafonCartera;
        descripcionFondo = descCartera;
        nombreCartera = QStringLiteral("NO APLICA");
        p.metodo = QStringLiteral("CUI");
    } else if (p.carteraGrupo) {
        tipoFondo = vidaOGral;
        descripcionFondo = QStringLiteral("NO APLICA");
        nombreCartera =
            tipoCartera == QLatin1String("SUBCAR") ? limpio(descCartera) : QStringLiteral("NO APLICA");
    } else {
        throw Refusal{QStringLiteral("Clasificacion Cartera (CLAFON-132/GRUPO) : "),
                      QStringLiteral("No Existe Clasificacion de cartera ;") + p.carteraFila};
    }
    row_.ACTIVO_RESPALDA_FONDO = tipoFondo.left(p.listas & kShare ? 4 : 5);
    row_.DESCRIPCION_FONDO = descripcionFondo;
    row_.NOMBRE_CARTERA = nombreCartera;
}

void B2ReadBody::custodia(Position& p) {
    const QString custodio = custodiaRV(p.carteraFila, p.transaccion, p.nemo);
    row_.Custodia = custodio;
    // The local depository, most holdings' custodian, is reported as it is.
    if (custodio == QLatin1String("DCV")) {
        row_.Custodia_INV = custodio;
        return;
    }
    QString custodiaSup = QStringLiteral("EXT");
    const QString e = equiv(custodyCodes_, kSvs, QStringLiteral("CUSTODIA"), custodio);
    if (!e.isEmpty())
        custodiaSup = e;
    if (custodiaSup == QLatin1String("EXT")) {
        core::Query& q = sentencias_.consulta(
            QStringLiteral("SELECT RAZON_SOCIAL_PAT FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = :id"));
        q.bind(QStringLiteral(":id"), custodio);
        q.exec();
        row_.Descripcion_Custodia = q.next() ? limpio(q.asString(0)) : QString();
        if (row_.Descripcion_Custodia.isEmpty()) {
            throw Refusal{QStringLiteral(" Custodia : "),
                          QStringLiteral("No existe Razón Social Para Custodia ;") + custodio +
                              QStringLiteral(" Nemotécnico ;") + p.nemo};
        }
    } else if (!isOneOf(custodiaSup, {"DCV", "CIA"})) {
        throw Refusal{QStringLiteral("Equivalencia(SVS-1835): "),
                      QStringLiteral("No existe Código de Equivalencia Para Custodia ;") + custodio +
                          QStringLiteral(" Instrumento ;") + p.instrumentoFila +
                          QStringLiteral(" Nemotécnico ;") + p.nemo};
    }
    row_.Custodia_INV = custodiaSup;
}

void B2ReadBody::susceptibleDeCustodia(Position& p) {
    const Present* excepcion =
        excepcionesCustodia_.find(2,
                                  [&](core::Query& q) {
                                      q.prepare(QStringLiteral(
                                          "SELECT Transaccion, Nemotecnico FROM YQ_SUP_EXCP_CUSTODIA"
                                          " WHERE Empresa = :emp AND Fecha_Cierre = :fecha"));
                                      q.bind(QStringLiteral(":emp"), empresaUsuario_);
                                      q.bindDate(QStringLiteral(":fecha"), fecha_);
                                      q.exec();
                                  },
                                  present, {p.transaccion, p.nemo});
    if (excepcion) {
        row_.SUSCEPTIBLE_CUSTODIA = QStringLiteral("N");
        return;
    }
    const int n = nodosCustodia_.get({p.instrumentoFila}, [&] {
        double nodoInstr = 0;
        DM_ComunInversiones().Determina_Nodo_Clasificacion(QStringLiteral("INSTRUM"), p.instrumentoFila,
                                                           QStringLiteral("CUSTODIA"), nodoInstr);
        return static_cast<int>(nodoInstr);
    });
    const bool si = n != 0 && (n == nodoCustodiable_ || n == nodoExcepcion_);
    row_.SUSCEPTIBLE_CUSTODIA = si ? QStringLiteral("S") : QStringLiteral("N");
}

// Related company and risk rating.
void B2ReadBody::relacionYRiesgo(Position& p) {
    row_.FILIAL_COLIGADA = QStringLiteral("NA");
    Issuer& issuer = *p.issuer;
    if (!issuer.relation)
        issuer.relation = [&] {
            QString razon;
            Relacion nueva;
            DM_Ayuda_Empresas_Holding().Leer_Emp_Holding(empresaUsuario_, p.emisor, razon, nueva.relacionada);
            if (nueva.relacionada) {
                DM_Holding_Empresas().Descripcion_Relacion(p.emisor, nueva.relacion, nueva.hay);
                nueva.relacion = nueva.relacion.left(2);
            }
            return nueva;
        }();
    const Relacion& relacion = *issuer.relation;
    row_.RELACIONADO = relacion.relacionada ? QStringLiteral("RE") : QStringLiteral("NR");
    if (relacion.relacionada && relacion.hay)
        row_.FILIAL_COLIGADA = relacion.relacion;

    QString origen = clasificadora_, tipo, clasificacion, pagador;
    double factor = 0;
    DM_FuncionesMemory().Busca_Clasif_Riesgo_Origen_Tipo_Mem(p.emisor, p.instrumentoFila, p.serieFila, p.nemo,
                                                             fecha_, origen, tipo, false, clasificacion,
                                                             factor, pagador);
    clasificacion = core::Trimmed(clasificacion);
    if (clasificacion.isEmpty())
        clasificacion = QStringLiteral("S/C");
    const Param riesgo = ratingCodes_.get({clasificacion}, [&] {
        Param r;
        r.valor = equivMem(kSvs, QStringLiteral("RIESGO1835"), clasificacion, r.found);
        return r;
    });
    row_.CLASIFICACION_RIESGO = riesgo.found ? riesgo.valor : clasificacion;
}

// The ticker as reported, the instrument with the other-investment suffix, and the series.
void B2ReadBody::nemotecnicoYSerie(Position& p) {
    bool found = false;
    QString reportado = equivTicker(tickerCodes_, kSvs, QStringLiteral("NEMOTECNIC"), p.nemo, found);
    if (!found)
        reportado = p.nemo;
    if (p.listas & kDepositaryReceipt) {
        QString codigo = equiv(kSvs, QStringLiteral("ISIN"), reportado);
        if (codigo.isEmpty())
            codigo = equiv(kSvs, QStringLiteral("CUSIP"), reportado);
        if (codigo.isEmpty()) {
            p.errores.Inserta_Errores(
                kEquiv, QStringLiteral("No existe Equivalencia(ISIN - CUSIP),Nemotecnico :") + reportado);
        } else {
            reportado = codigo;
        }
    }
    // Mostly the ticker itself, already cleaned for its own column.
    row_.Nemotecnico_Txt = reportado == p.nemo ? row_.Nemotecnico.str() : limpio(reportado);

    // Other deposited investments: the valuation instrument with the suffix.
    QString sufijo = equivTicker(tickerSuffixes_, QStringLiteral("OTRINVDEP"), QStringLiteral("NEMOTECNIC"),
                                 p.nemo, found);
    if (!found)
        sufijo =
            equiv(suffixCodes_, QStringLiteral("OTRINVDEP"), QStringLiteral("INSTRUM"), p.instrumentoFila);
    if (!sufijo.isEmpty()) {
        if (p.instrumentoFila.size() > sufijo.size() && p.instrumentoFila.endsWith(sufijo))
            sufijo.clear();
        p.instrumentoSup = p.instrumentoFila + sufijo;
        listasDe(p);
    }
    row_.Instrumento_Equiv = limpio(instrumentoSupLimpio_, p.instrumentoSup);
    // The series: its equivalence, else the master's.
    const QString s = equivTicker(tickerSeries_, kSvs, QStringLiteral("NEMSERIE"), p.nemo, found);
    row_.Serie = limpio(serieLimpia_, found ? s : p.serieMaestro);
}

void B2ReadBody::montos(Position& p) {
    const SourceRow& r = p.r;
    const double cantidad = r.Cantidad;
    const double presencia = r.PRESENCIA_BUR;
    row_.Unidades = cantidad;
    row_.PRESENCIA_BURSATIL = presencia;
    row_.Precio_Mdo = r.Precio_Mdo;
    row_.VALOR_LIBRO = p.instrumentoSup == QLatin1String("ACC") && presencia >= 25 ? 0 : r.Valor_Libro;
    if (p.listas & kMarketValued) {
        row_.Valor_Bolsa = 0;
        row_.Valor_Mercado = redondeo(r.Valor_Mercado_MC / 1000);
    } else {
        row_.Valor_Bolsa = r.Valor_Super;
        row_.Valor_Mercado = redondeo(row_.Valor_Bolsa / 1000);
    }
    row_.DETERIORO = redondeo(r.Provision / 1000);
    row_.Valor_Final = redondeo(r.Total_Final / 1000);
    const double piso = pisoCero_ ? 0 : 1;
    if (row_.Valor_Final < 1)
        row_.Valor_Final = piso;
    if (row_.Valor_Mercado < 1)
        row_.Valor_Mercado = piso;
    row_.VALOR_COSTO =
        p.paisSup == QLatin1String("CL") ? r.COSTO_CORREGIDO : redondeo(r.Precio_prom_cpa * cantidad / 1000);
}

// The voluntary provision and the own impairment model.
void B2ReadBody::provisionVoluntaria(Position& p) {
    double valor = 0;
    QString modelo;
    bool hay = false;
    // Few tickers carry a provision: the routine (and its conversion) runs only for those.
    const Present* provision = provisiones_.find(
        2,
        [&](core::Query& q) {
            q.prepare(QStringLiteral("SELECT Cartera, Nemotecnico FROM YQ_RES_PROV_IMPAIRMENT_B2"
                                     " WHERE Empresa = :empresa AND Codigo_Proceso = :proceso AND ") +
                      session::lookups::validOnDay(QString(), QStringLiteral("fecha")));
            q.bind(QStringLiteral(":empresa"), empresaUsuario_);
            q.bind(QStringLiteral(":proceso"), codigoProcesoDeterioro_);
            session::lookups::bindValidOnDay(q, QStringLiteral("fecha"), fecha_);
            q.exec();
        },
        present, {p.carteraFila, p.nemo});
    if (provision) {
        DM_ComunInversiones().Leer_PROV_VOLUNTARIA_B2(
            codigoProcesoDeterioro_, empresaUsuario_, p.carteraFila, p.nemo, fecha_,
            DM_Variables_Menu().smoneda_nacional_gen, valor, modelo, hay);
    }
    row_.PROV_VOLUNTARIA = valor;
    if (core::Trimmed(modelo).isEmpty())
        modelo = QStringLiteral("NO");
    const QString n = nodoNemo(p, QStringLiteral("NEMRVAR"), kOwnImpairmentModel);
    row_.MODELO_PROPIO_DETERIORO = n.isEmpty() ? core::Trimmed(modelo) : n;
}

// Statement method, valuation criterion and model, hedge.
void B2ReadBody::metodosYModelos(Position& p) {
    if (p.datosCartera.existe) {
        bool clasificado = false;
        const QString mcv = nodoDeNemo(p, QStringLiteral("NEMOTECNIC"), QStringLiteral("NEMRVAR"),
                                       kStatementMethod, clasificado);
        if (!mcv.isEmpty())
            p.metodo = mcv;
    }
    row_.METOD_CLASIF_VALORIZ_EEFF = p.metodo;
    const QString criterio = nodoNemo(p, QStringLiteral("NEMRVAR"), kValuationCriterion);
    row_.CRITERIO_VALORIZACION = criterio.isEmpty() ? QStringLiteral("VR") : criterio;
    bool found = false;
    QString modelo = param(modelByPortfolio_, p.carteraFila, QStringLiteral("MODELO-RV"), found);
    if (!found)
        modelo = param(modelByCompany_, row_.Empresa.str(), QStringLiteral("MODELO-RV"), found);
    if (!found)
        modelo = QStringLiteral("NO");
    const QString modeloNodo = nodoNemo(p, QStringLiteral("NEMRVAR"), kValuationModel);
    row_.MODELO_VALORACION = modeloNodo.isEmpty() ? core::Trimmed(modelo) : modeloNodo;
    QString tipoCobertura = cobertura(p, p.carteraFila);
    if (tipoCobertura == QLatin1String("N"))
        tipoCobertura = cobertura(p, QString());
    row_.COBERTURA = tipoCobertura;
}

void B2ReadBody::tipoDeFondo(Position& p) {
    row_.Tipo_Fondo = QStringLiteral("AC");
    if ((p.listas & kWithoutFundType) || p.instrumentoSup.startsWith(QLatin1String("ETF"))) {
        return;
    }
    bool clasificado = false;
    const QString t =
        nodoDeNemo(p, QStringLiteral("NEMRVAR"), QStringLiteral("NEMRVAR"), kFundType, clasificado);
    if (clasificado) {
        row_.Tipo_Fondo = t;
    } else if (!(p.listas & kShare)) {
        throw Refusal{
            QStringLiteral(" Clasificación (Nemotécnico R.V.): "),
            QStringLiteral("No existe Código de Clasificación : TIPFON2202 Asociado a Nemotécnico :") +
                p.nemo};
    }
}

// Economic activity of a share's issuer.
void B2ReadBody::actividadEconomica(Position& p) {
    p.accion = (p.listas & kReportsActivity) != 0;
    if (!p.accion)
        return;
    if (!inTickerMaster(p.r, p.nemo)) {
        throw Refusal{QStringLiteral("Datos Nemotecnico : "),
                      QStringLiteral("No existe Nemotecnico, Instrumento ") + p.instrumentoSup +
                          QStringLiteral(" Nemotécnico :") + p.nemo};
    }
    const auto texto = [&] {
        return QStringLiteral("No existe Act. Economica para Emisor;") + p.emisor +
               QStringLiteral(" Nemotécnico ;") + p.nemo;
    };
    Issuer& issuer = *p.issuer;
    if (!issuer.activity) {
        Param actividad;
        actividad.valor = nodoDe(QStringLiteral("EMISOR"), QStringLiteral("EMISOR"), p.emisor,
                                 kEconomicActivity, actividad.found);
        issuer.activity = actividad;
    }
    if (!issuer.activity->found)
        throw Refusal{QStringLiteral(" Act.Economica : "), texto()};
    double codigo = 0;
    if (codigoActividadEconomica(issuer.activity->valor, codigo)) {
        row_.COD_ACTIVIDAD_ECONOMICA = codigo;
    } else {
        p.errores.Inserta_Errores(QStringLiteral(" Act.Economica : "), texto());
    }
}

// A fund's subscribed units and share held, and the ticker's fund data.
void B2ReadBody::datosDeFondo(Position& p) {
    row_.TIPO_INMOBILIARIO = QStringLiteral("NA");
    if (p.listas & kInvestmentFund) {
        row_.COD_ACTIVIDAD_ECONOMICA = 0;
        core::Query& q = sentencias_.consulta(
            QStringLiteral("SELECT MONTO_SUSCRITO FROM YQ_FIN_SUSCRITAS WHERE NEMOTECNICO = :nemo"
                           " ORDER BY FECHA_VIGENCIA DESC"));
        q.bind(QStringLiteral(":nemo"), p.nemo);
        q.exec();
        row_.CUOTAS_SUSCRITAS = q.next() ? q.asDouble(0) : 0;
        if (row_.CUOTAS_SUSCRITAS > 0) {
            row_.PORCENTAJE_PARTICIPACION = row_.Unidades / row_.CUOTAS_SUSCRITAS * 100;
        }
        row_.SUBYACENTE = datoNemotecnico(p, kUnderlying);
        row_.SEGMENTO_FONDO = datoNemotecnico(p, kFundSegment);
        const QString inmob = datoNemotecnico(p, kRealEstateType);
        row_.TIPO_INMOBILIARIO = inmob.isEmpty() ? QStringLiteral("NA") : inmob;
    }
    if (p.accion)
        row_.SEGMENTO_FONDO = QStringLiteral("AC");
    row_.DESARROLLO_AVANCE = datoNemotecnico(p, kProgress);
    row_.TIPO_GESTION = datoNemotecnico(p, kManagement);
}

void B2ReadBody::efectoPatrimonio(Position& p) {
    bool found = false;
    QString efecto = param(equityEffectByInstrument_, QStringLiteral("EFECTPATRI"), p.instrumentoFila, found);
    if (!found)
        efecto = param(equityEffectByPortfolio_, QStringLiteral("EFECTPATRI"), p.carteraFila, found);
    if (!found)
        efecto = param(equityEffectByCompany_, QStringLiteral("EFECTPATRI"), row_.Empresa.str(), found);
    if (!found) {
        if (!p.carteraGrupo) {
            throw Refusal{QStringLiteral(" Clasificacion Cartera (GRUPO) : "),
                          QStringLiteral(
                              "No Existe Clasificacion de cartera, asignacion efecto patrimonio ; Asociado a "
                              "Cartera :") +
                              p.carteraFila};
        }
        DM_Variables_Menu().sGrupo_Cartera = p.grupo;
        efecto = p.grupo == QLatin1String("VIDA") ? QStringLiteral("NO") : QStringLiteral("SI");
    }
    row_.EFECTO_PATRIMONIO = efecto;
    row_.SIMULTANEA = QStringLiteral("NVS");
}

}  // namespace

const generator::ReadFile& b2ReadFile() {
    static const generator::ReadFile file = [] {
        generator::ReadFile f;
        f.archivo = QStringLiteral("B2");
        f.caption = kCaptionGeneracionB2;
        f.workTable = QStringLiteral("YQ_SUP_1835_B2");
        f.missingPortfolio = QStringLiteral(" Debe Seleccionar una Cartera");
        f.noRows = QStringLiteral("No existen datos para Procesar");
        f.custodyProcess = QStringLiteral("SUPERB2");
        f.consolidationSkipsGrupo = true;
        return f;
    }();
    return file;
}

generator::ReadOutcome ejecutaLecturaB2(const generator::Inputs& form, const QString& sHolding,
                                        generator::ErrorList& errores,
                                        const generator::ReadOptions& opciones) {
    B2ReadBody body(sHolding);
    return generator::runReadStep(b2ReadFile(), form, errores, body, opciones);
}

bool codigoActividadEconomica(const QString& descripcion, double& codigo) {
    const qsizetype cierre = descripcion.indexOf(QLatin1Char(']'));
    if (cierre < 0)
        return false;
    const qsizetype apertura = descripcion.lastIndexOf(QLatin1Char('['), cierre);
    if (apertura < 0)
        return false;
    const QStringView numero = QStringView(descripcion).mid(apertura + 1, cierre - apertura - 1).trimmed();
    // Mostly a plain run of digits: read without Qt's general parser.
    qint64 digitos = 0;
    if (core::ReadPlainDigits(numero, digitos)) {
        codigo = static_cast<double>(digitos);
        return true;
    }
    bool ok = false;
    const double n = numero.toDouble(&ok);
    if (!ok)
        return false;
    codigo = n;
    return true;
}

}  // namespace circular1835
