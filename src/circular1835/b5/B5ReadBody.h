#pragma once
// The B5 read step's body on the generator frame: the run's values and the three passes (types 2,
// 3 and 4), one after the other over the same transaction. Private to the read step's sources.

#include <QHash>
#include <QSet>
#include <array>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "caches/B1IdentityCaches.h"
#include "caches/SupervisorValuationCaches.h"
#include "circular1835/b3_b4_b6/B4WorkRow.h"
#include "circular1835/b5/B5CodeTable.h"
#include "circular1835/b5/B5ReadAheadRows.h"
#include "circular1835/b5/B5ReadStep.h"
#include "circular1835/b5/B5WorkRows.h"
#include "core/db/SelectionRow.h"
#include "core/db/WorkTable.h"

namespace circular1835::b5 {

using generator::ErrorList;
using generator::ReadRun;

class B5ReadBody : public generator::ReadBody {
  public:
    explicit B5ReadBody(const B5Inputs& b5) : b5_(b5) {}

    const core::WorkTable& table() const override { return B5FixedVariableRow::table(); }
    bool accepts(const ReadRun& run, generator::Control& foco) override;
    generator::Scope scope(const ReadRun& run, const QString& prefix, bool deleting) override;
    void beforeRun(const ReadRun& run, ErrorList& errores) override;
    void setUp(const ReadRun& run) override;
    int count(const ReadRun& run) override;
    void open(const ReadRun& run, core::Query& q) override;
    bool nextRow(const ReadRun& run, core::Query& q) override;
    bool nextPass(const ReadRun& run, core::Query& q) override;
    bool derive(const core::Query& row, ErrorList& errores) override;
    void insert(core::WorkTableWriter& writer) override;
    void tearDown(const ReadRun& run) override;
    void afterRun(const ReadRun& run) override;
    std::vector<B5Selection> selections(const ReadRun& run);

  private:
    void dropReAllocation();
    bool copiaLeida(const ReadRun& run) const;
    enum class Pass { FixedVariable, Shares, RealEstate };
    struct Selection {
        QString sql;
        core::Params params;
    };
    Selection selection(const ReadRun& run, Pass pass) const;
    Selection fixedVariableSelection(const ReadRun& run) const;
    Selection sharesSelection(const ReadRun& run) const;
    void openPass(const ReadRun& run, Pass pass);

    // The rows the type-2 and shares passes read: typed rows of just the columns their selections
    // give, in their order (the shares union de-duplicates and orders by all of them), read by
    // position as the statement steps. Widths are those of the columns they come from.
#define XJV_B5_DEBT_SELECTION(TEXT, NUMBER, DATE) \
    TEXT(Empresa, 10, "")                         \
    TEXT(Cartera, 10, "")                         \
    TEXT(Transaccion, 10, "")                     \
    TEXT(Folio_interno, 15, "")                   \
    NUMBER(Item_OMD, "")                          \
    TEXT(Nemotecnico, 30, "")                     \
    TEXT(EMISOR, 10, "")                          \
    TEXT(INSTRUMENTO, 10, "")                     \
    TEXT(SERIE, 30, "")                           \
    TEXT(Moneda_Equiv, 15, "")                    \
    NUMBER(Valor_Nominal, "")                     \
    TEXT(Prohibicion, 1, "")                      \
    TEXT(Activo_Margen, 10, "")                   \
    NUMBER(Valor_Pte_MC_Cpa, "")                  \
    NUMBER(Valor_Pte_MC_Mdo, "")                  \
    NUMBER(Provision_MC, "")                      \
    NUMBER(Valor_Final_MC, "")                    \
    TEXT(Clasif_Riesgo_Cierre, 15, "")            \
    TEXT(TIPO_FONDO, 5, "")                       \
    TEXT(DESCRIPCION_FONDO, 30, "")               \
    TEXT(NOMBRE_CARTERA, 30, "")                  \
    DATE(FECHA_COMPRA, "")                        \
    DATE(FECHA_EMISION, "")                       \
    DATE(FECHA_VENCIMIENTO, "")                   \
    TEXT(TASA_DE_INTERES, 20, "")                 \
    TEXT(TIPO_INTERES, 1, "")                     \
    TEXT(CUSTODIA, 10, "")                        \
    TEXT(Relacionado, 2, "")                      \
    TEXT(clasificacion_inversion, 1, "")          \
    NUMBER(Tir_Mdo, "")                           \
    TEXT(PAIS_EMISOR, 2, "")                      \
    TEXT(TASA_BASE, 12, "")                       \
    NUMBER(DURACION, "")                          \
    TEXT(Moneda, 15, "")                          \
    NUMBER(Tasa_Compra_Sel, "")                   \
    TEXT(Tipo_Nominales_Sel, 10, "")              \
    NUMBER(Tasa_Emision_Sel, "")                  \
    NUMBER(Valor_Invertido_MC_Sel, "")            \
    NUMBER(Valor_Nominal_Cpa, "")                 \
    TEXT(Moneda_Operacion_Sel, 15, "")            \
    TEXT(Tipo_Instrum_Sel, 1, "")

#define XJV_B5_SHARES_SELECTION(TEXT, NUMBER, DATE) \
    TEXT(EMPRESA, 10, "")                           \
    TEXT(CARTERA, 10, "")                           \
    TEXT(Pais, 10, "")                              \
    TEXT(Nemotecnico, 30, "")                       \
    TEXT(Moneda, 15, "")                            \
    TEXT(Moneda_Instrum, 15, "")                    \
    TEXT(Prohibicion, 1, "")                        \
    TEXT(Tipo_Fondo, 5, "")                         \
    TEXT(Descripcion_Fondo, 30, "")                 \
    TEXT(Nombre_Cartera, 30, "")                    \
    TEXT(Activo_Margen, 10, "")                     \
    TEXT(Instrumento, 10, "")                       \
    TEXT(Instrumento_Equiv, 10, "")                 \
    TEXT(EMISOR, 10, "")                            \
    TEXT(Tipo, 2, "")                               \
    NUMBER(Precio_Mdo, "")                          \
    NUMBER(Valor_Mercado, "")                       \
    NUMBER(Valor_Final, "")                         \
    NUMBER(Unidades, "")                            \
    NUMBER(Valor_Costo, "")                         \
    TEXT(Rut_txt, 9, "")                            \
    TEXT(Dv_Rut_txt, 1, "")                         \
    TEXT(Run_txt, 9, "")                            \
    TEXT(Dv_Run_txt, 1, "")                         \
    TEXT(Serie, 30, "")                             \
    TEXT(Clasificacion_Riesgo, 15, "")              \
    NUMBER(Unidades_en_Margen, "")                  \
    TEXT(Relacionado, 2, "")                        \
    TEXT(Clasificacion_Inversion, 1, "")            \
    NUMBER(Precio_Libro, "")                        \
    NUMBER(Valor_Libro, "")                         \
    NUMBER(Precio_Super, "")                        \
    TEXT(Custodia, 10, "")                          \
    TEXT(ACTIVO_RESPALDA_FONDO, 5, "")

    struct FilaDeuda {
        XJV_WORK_ROW_MEMBERS(XJV_B5_DEBT_SELECTION)
        static const core::WorkTable& table();
        void readFrom(const core::WorkTableReader& reader);
    };
    struct FilaAccion {
        XJV_WORK_ROW_MEMBERS(XJV_B5_SHARES_SELECTION)
        static const core::WorkTable& table();
        void readFrom(const core::WorkTableReader& reader);
    };
    bool deriveFixedVariable(const FilaDeuda& r, ErrorList& errores);
    bool deriveShares(const FilaAccion& r, ErrorList& errores);

    // What the debt holdings of one series share, and of one series in one portfolio under one
    // motive: worked out by the first of them, in B5FixedVariablePass.cpp.
    // They live as long as the body, which reads one run.
    struct FilaMercado;
    struct SerieDeuda;
    struct CarteraDeuda;
    struct MemoDeuda;
    std::shared_ptr<MemoDeuda> memoDeuda_;
    SerieDeuda& serieDeuda(const FilaDeuda& r);
    double redondeoDeuda(const QString& moneda, double valor);
    // One debt holding's values its phases share: the selection's row, its keys, its series' and
    // portfolio's shared values, and what a phase leaves for a later one.
    struct Deuda {
        const FilaDeuda& r;
        ErrorList& errores;
        SerieDeuda& s;
        // The row's own texts, which no phase changes.
        const QString &nemo, &emisor, &instrumento, &serie;
        CarteraDeuda* c = nullptr;
        double item = 0;
        QString margen{};
        bool tsa = false;
        QString motivo{};
        double nominal = 0;
        const FilaMercado* mercado = nullptr;  // the holding's market row as its motive was read
        QString cobertura{}, modeloPropio{};
        double duracion = 0;
        // While a shared phase runs for the first holding, its error rows are kept here to be
        // written for each holding.
        std::vector<std::pair<QString, QString>>* registro = nullptr;
        void error(const QString& modulo, const QString& mensaje) {
            if (registro)
                registro->emplace_back(modulo, mensaje);
            else
                errores.Inserta_Errores(modulo, mensaje);
        }
    };
    // What a debt phase reads besides the run's values: the holding, or only what its series
    // shares, or its series in one portfolio under one motive. A shared phase writes only the
    // shared values, and its error rows through Deuda::error.
    enum class Alcance { Tenencia, Serie, Cartera };
    struct FaseDeuda {
        bool (B5ReadBody::*calcula)(Deuda&);
        Alcance alcance;
    };
    static const FaseDeuda kFasesDeuda[];
    CarteraDeuda& carteraDeuda(Deuda& d);
    B5FixedVariableRow filaDeCartera(const Deuda& d);
    bool tipoEmisorDeuda(Deuda& d);
    bool tsaDeuda(Deuda& d);
    bool paisDeuda(Deuda& d);
    bool instrumentoDeuda(Deuda& d);
    bool isinDeuda(Deuda& d);
    bool valorMercadoDeuda(Deuda& d);
    bool ventaConPacto(Deuda& d);
    bool nombreEmisorDeuda(Deuda& d);
    bool codigosReportados(Deuda& d);
    bool metodoYCriterio(Deuda& d);
    bool coberturaDeuda(Deuda& d);
    bool custodiaDeuda(Deuda& d);
    bool modeloDeuda(Deuda& d);
    bool deterioroDeuda(Deuda& d);
    bool paisMatrizDeuda(Deuda& d);
    bool amortizacionDeuda(Deuda& d);
    bool efectoDeuda(Deuda& d);
    bool duracionDeuda(Deuda& d);
    bool filaDeudaClaves(Deuda& d);
    bool filaDeudaValores(Deuda& d);

    // One share or fund holding's values its phases share.
    struct Accion {
        const FilaAccion& r;
        ErrorList& errores;
        // The row's own texts, which no phase changes.
        const QString &empresa, &cartera, &nemo, &instrumento, &instrumentoEquiv, &emisorFila, &tipo, &paisFila,
            &serie;
        QString metodo{};
        QString moneda{}, codigoMoneda{}, run{}, dvRun{};
        bool tsa = false;
        QString tipoB5{}, nemoReportado{};
        double costo = 0, valorCuota = 0, valorLibro = 0, precioUnitario = 0, valorBursatil = 0;
        QString bolsa{}, presencia{};
        QString emisor{}, nombre{};  // the issuer the file names
        QString isin{};
        bool nacional = false;
        QString codigoPais{};
        QString clasificacion{}, motivo{}, serieNacional{};
        QString tipoFondo{};
        QString modelo{}, criterio{}, cobertura{};
        QString nombreCustodio{}, riesgoPais{};
        QString filial{}, paisMatriz{};
        bool conRutFondo = false;
        double rutFondo = 0;
        QString dvRutFondo{}, nombreFondo{};
        QString segmento{}, inmobiliario{}, subyacente{};
        QString efecto{}, simultanea{};
        double suscritas = 0;
    };
    // What a share holding mostly takes over from the one before it, in B5SharesPass.cpp.
    struct MemoAccion;
    std::shared_ptr<MemoAccion> memoAccion_;
    MemoAccion& memoAccion();
    using FaseAccion = bool (B5ReadBody::*)(Accion&);
    static const FaseAccion kFasesAccion[];
    bool runNacional(Accion& a);
    bool monedaDeFondoMutuo(Accion& a);
    bool tsaAccion(Accion& a);
    bool instrumentoAccion(Accion& a);
    bool valorCuota(Accion& a);
    bool precioBursatil(Accion& a);
    bool bolsaYPresencia(Accion& a);
    bool emisorAccion(Accion& a);
    bool isinAccion(Accion& a);
    bool paisAccion(Accion& a);
    bool motivoAccion(Accion& a);
    bool tipoDeFondo(Accion& a);
    bool metodoYModelo(Accion& a);
    bool coberturaAccion(Accion& a);
    bool custodiaAccion(Accion& a);
    bool filialYMatriz(Accion& a);
    bool fondoPrivado(Accion& a);
    bool datosDeFondo(Accion& a);
    bool efectoAccion(Accion& a);
    bool simultaneaYSuscritas(Accion& a);
    bool filaAccionClaves(Accion& a);
    bool filaAccionValores(Accion& a);
    // The selection hands a portfolio's holdings over together: the valuation model, which only
    // the portfolio and its company decide, is kept from the portfolio's previous holding.
    struct ModeloCartera {
        QString cartera, empresa, modelo;
    };
    std::optional<ModeloCartera> modeloCartera_;
    const QString& modeloRv(const QString& cartera, const QString& empresa);
    std::optional<core::Params> fechaTsa_;
    const core::Params& fechaTsa();
    QString claveNombre_;  // nombreEmisor's key
    void deriveRealEstate(const B4WorkRow& r);

    // Shared look-ups of the passes.
    QString limpio(const QString& text) const;
    QString corto(const QString& text, int n) const;
    QString activoMargen(const QString& marca) const;
    QString equivalencia(const QString& objeto, const QString& codigo) const;  // from the database
    // The run's equivalence objects the holdings ask, each by its process and object. One that has
    // no code at the date is asked once; else the last code asked is kept with its answer, as the
    // next holding mostly asks it again.
    enum class Equiv {
        Moneda,
        Paises,
        Motivo,
        OtrasInversionesNemo,
        OtrasInversionesInstrum,
        NemSerie,
        PaisMatriz,
        Riesgo,
        Cuantos
    };
    struct ObjetoEquivalente {
        QString proceso, objeto;
        std::optional<bool> conCodigos{};
        std::optional<QString> codigo{};
        bool hallado = false;
        QString valor{};
    };
    mutable std::array<ObjetoEquivalente, static_cast<std::size_t>(Equiv::Cuantos)> objetos_;
    bool equivalenciaMem(Equiv objeto, const QString& codigo, QString& valor) const;
    bool parametro(const QString& proceso, const QString& parametro, QString& valor) const;
    QString paisEmisor(const QString& emisor) const;
    QString metodoCui(const QString& cartera, const QString& nemotecnico) const;
    QString riesgoPaisCustodia(const QString& custodia, const QString& nemotecnico,
                               const QString& instrumento, ErrorList& errores) const;
    QString regulador(const QString& emisor, const QString& instrumento) const;
    struct Efecto {
        bool ok = false;
        QString efecto;
        bool porGrupo = false;  // settled by the portfolio's group, which the session keeps
        QString grupo;
    };
    Efecto efectoPatrimonio(const QString& empresa, const QString& cartera, const QString& emisor,
                            const QString& instrumento, const QString& serie, const QString& motivo);
    bool aplicaEfecto(const Efecto& e, const QString& cartera, ErrorList& errores, QString& efecto);
    Efecto leeEfecto(const QString& empresa, const QString& cartera, const QString& emisor,
                     const QString& instrumento, const QString& serie, const QString& motivo);
    QString grupoCartera(const QString& cartera) const;
    QString datoAdicional(const QString& nemotecnico, const QString& cartera, const QString& tipo) const;
    struct Amortizacion {
        QString tipo;
        bool ok = false;
        QString modulo, mensaje;  // the error row when not ok
    };
    Amortizacion tipoAmortizacion(const FilaDeuda& r) const;
    Amortizacion leeAmortizacion(const FilaDeuda& r) const;
    QString nombreIdentidad(const QString& emisor, bool fantasia) const;
    QHash<QString, QString> leeCodigos(const QString& sql, const core::Params& params) const;
    QString custodio(const QString& custodia, const QString& juridico) const;
    QString clasificacionNemrvar(const QString& nemotecnico, const QString& codigo) const;
    struct FilaRvari {
        bool hay = false;
        bool identidadNula = true, descripcionNula = true;
        QString identidad, descripcion;
    };
    const FilaRvari& filaRvari(const QString& nemotecnico) const;
    bool puedeTener(const QString& sql, const QString& codigo, const core::Params& params = {}) const;
    bool nombreEmisor(const QString& emisor, const QString& nemotecnico, const FilaRvari& fila,
                      ErrorList& errores, QString& nombre);
    static bool numeroLlano(const core::Query& q, int column, double& valor);
    static bool numeroLlano(const core::WorkTableReader& q, int column, double& valor);
    // The closing's market rows of the user's company by transaction, folio and item, read once.
    struct FilaMercado {
        int filas = 0;  // more than one (or a value the sum would read otherwise): ask the table
        bool motivoNulo = true;
        QString motivo;
        double nominal = 0, duracion = 0;
    };
    const FilaMercado* filaMercado(const QString& transaccion, const QString& folio, double item) const;
    // The ticker's closing price of the date and its currency; nullopt when the table must answer.
    struct PrecioCierre {
        bool hay = false;
        double precio = 0;
        QString moneda;
    };
    std::optional<PrecioCierre> precioCierre(const QString& nemotecnico) const;
    QString bolsaRv(const QString& empresa, const QString& nemotecnico);

    const B5Inputs& b5_;
    TDateTime fecha_ = 0;
    QString empresaUsuario_;
    bool consolida_ = false;
    QString cartera_;  // the run's portfolio (sCartera)
    QString monedaCartera_;
    QString codigoProcesoDeterioro_;
    QString procesoTsa_;
    bool bProcesoTsa_ = false;
    bool noErrIsin_ = false;
    bool serieRvEsIsin_ = false;
    // The run reads the same codes for every holding and changes none of them: each is read once.
    // Likewise whatever belongs to one series, issuer, custodian or ticker, and the codes of the run's
    // equivalence objects and ticker classifications, each read in one query.
    mutable QHash<QString, Amortizacion> amortizaciones_;
    mutable QHash<QString, QString> paises_, razones_, fantasias_, incrementos_;
    mutable QHash<QString, QString> nombresBolsa_, naciones_, unidadesMoneda_, nombres_;
    mutable QHash<QString, std::optional<QString>> riesgosCustodia_, criterios_, relaciones_;
    // Each ticker's master row: one of rvariFilas_, which the tickers mostly share, and the date it
    // holds from (of the rows read together, the earliest one stays).
    struct NemoRvari {
        std::size_t fila = 0;
        std::string desde;
    };
    mutable CodeTable<NemoRvari> rvari_;
    mutable std::deque<FilaRvari> rvariFilas_;
    mutable bool rvariLeido_ = false;
    mutable std::vector<std::pair<QString, QHash<QString, QString>>> equivalentes_;  // by object
    // The description of each ticker's node under a classification code.
    struct Clasificacion {
        CodeTable<std::size_t> nemos;  // the description's place plus one
        std::vector<QString> descripciones;
        void pon(const CodeKey& nemo, const QString& descripcion);
        QString de(const QString& nemo) const;
    };
    mutable std::vector<std::pair<QString, std::unique_ptr<Clasificacion>>> clasificaciones_;  // by code
    static std::unique_ptr<Clasificacion> clasificacionPorNodos(const QString& codigo, qsizetype previstos);
    // The code last asked as given, and its nodes: a holding asks the run's one code.
    mutable std::optional<std::pair<QString, const Clasificacion*>> ultimaClasificacion_;
    mutable std::optional<QSet<QString>> cuiNemos_, cuiCarteras_;
    mutable QHash<QString, bool> carterasEmpresa_;
    mutable std::optional<QHash<QString, std::optional<PrecioCierre>>> cierres_;
    mutable std::optional<QHash<QString, QHash<QString, QString>>> bolsas_;  // by company, then ticker
    QString reqPre_;
    QString metodoEeff_;  // 'PROC-EEFF' 'P_DEFECTO', empty when none
    bool hayMetodoEeff_ = false;
    bool reAllocation_ = false;
    ReadRun run_;

    B1IdentityCaches identidades_;
    SupervisorValuationCaches valuaciones_;
    QHash<QString, QString> grupos_;  // 'GRUPO' node by portfolio

    Pass pass_ = Pass::FixedVariable;
    // The rows of types 2 and 3 derived and not yet written: a pass writes them a batch at a time,
    // in their order. Deriving a holding and inserting a row each run much code: alternated at every
    // holding, each evicts the other's from the processor's instruction cache.
    static constexpr std::size_t kLote = 32;
    // The keys the error list shows for a holding.
    struct Tenencia {
        QString nemotecnico, emisor, instrumento, serie;
    };
    template <class Row>
    struct Lote {
        std::array<Row, kLote> filas{};
        // Whose row each slot holds: a write that fails is listed under its own holding, not under
        // the one derived last.
        std::array<Tenencia, kLote> tenencias{};
        std::size_t llenas = 0;
        // The row the holding being derived writes: a type-2 slot keeps what it last held.
        Row& actual() { return filas[llenas]; }
    };
    Lote<B5FixedVariableRow> lote2_;
    Lote<B5SharesRow> lote3_;
    core::WorkTableWriter* writer2_ = nullptr;  // the frame's, for type 2
    ErrorList* errores_ = nullptr;              // the run's
    // The holding being derived: the error list's rows and the slot its row takes name it.
    template <class Row>
    void tenencia(Lote<Row>& lote, ErrorList& errores, Tenencia t) {
        errores.setHolding(t.nemotecnico, t.emisor, t.instrumento, t.serie);
        lote.tenencias[lote.llenas] = std::move(t);
    }
    // A failure of no holding's own (a pass's selection or writer, a roll of type 4): the list's row
    // names none, as for a failure of the whole run.
    void sinTenencia() {
        if (errores_)
            errores_->setHolding(QString(), QString(), QString(), QString());
    }
    void escribeLote2();
    void escribeLote3();
    B5RealEstateRow row4_;
    // The current pass's selection, stepped as the rows are derived, and its row as last read.
    std::unique_ptr<core::WorkTableReader> reader_;
    FilaDeuda deuda_;
    FilaAccion accion_;
    B4WorkRow inmueble_;
    std::unique_ptr<core::WorkTableWriter> writer3_;
    std::unique_ptr<core::WorkTableWriter> writer4_;
    // Types 2 and 3 are read whole when counted, and their passes take the rows from memory.
    struct ReadAhead {
        ReadAheadRows rows;
        bool read = false;
        int total = 0;  // every row of the selection, those after one it could not hand over too
        void forget() {
            rows.clear();
            read = false;
        }
    };
    ReadAhead& readAhead(const ReadRun& run, Pass pass);
    ReadAhead aheadDeuda_, aheadAccion_;
    // The position set of type 2, by the flags of Detalle_OMD_Re_Allocation: the purchases without
    // derivatives, matured items left out. The copy and the items read without it take the same.
    static constexpr bool kSoloCompras = true, kSinDerivados = true, kIncluyeVencidos = false;

    // The run's memos by keys compared field by field: a look-up joins no text and allocates none.
    using Par = std::pair<QString, QString>;
    mutable QHash<Par, std::optional<QString>> parametros_;  // by process and name
    mutable QHash<Par, QString> reguladores_;                // by issuer and instrument
    mutable std::optional<std::pair<Par, QString>> ultimoRegulador_;
    mutable QHash<Par, QString> custodios_;  // by custodian and legal kind
    // By transaction, folio and item (its bits; the statement compares it as a number, minus zero as
    // zero).
    static const CodeKey& claveMercado(const QString& transaccion, const QString& folio, double item);
    mutable std::optional<CodeTable<FilaMercado>> mercado_;
    struct ClaveEfecto {
        QString empresa, cartera, emisor, instrumento, serie, motivo;
        bool operator==(const ClaveEfecto&) const = default;
        friend size_t qHash(const ClaveEfecto& k, size_t start = 0) noexcept {
            return qHashMulti(start, k.empresa, k.cartera, k.emisor, k.instrumento, k.serie, k.motivo);
        }
    };
    QHash<ClaveEfecto, Efecto> efectos_;
    // The codes of puedeTener's statements: by the statement, then by its parameters. A run has a
    // handful; comparing the texts is cheaper than hashing them, and a literal's compares by address.
    struct ConFilas {
        QString sql;
        core::Params params;
        QHash<QString, QString> codigos;
    };
    mutable std::vector<ConFilas> conFilas_;
    mutable std::vector<std::pair<QString, core::Params>> tiposDato_;  // datoAdicional's, by type
};

// A code as the tables compare it: trailing blanks do not count.
inline QString sinBlancosFinales(const QString& code) {
    if (code.isEmpty() || code.back() != QLatin1Char(' '))
        return code;  // mostly: shared as it is
    qsizetype n = code.size();
    while (n > 0 && code.at(n - 1) == QLatin1Char(' '))
        --n;
    return code.left(n);
}

// A number as part of a key: its exact bits, which formatting it would only cost.
inline QString claveNumero(double x) {
    quint64 bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    QString clave(4, Qt::Uninitialized);
    for (int i = 0; i < 4; ++i)
        clave[i] = QChar(static_cast<char16_t>(bits >> (16 * i)));
    return clave;
}

// The value kept for key, read on its first use.
template <typename K, typename V, typename Read>
V leeUnaVez(QHash<K, V>& cache, const std::type_identity_t<K>& key, Read&& read) {
    auto it = cache.constFind(key);
    if (it == cache.cend())
        it = cache.insert(key, read());
    return *it;
}

// The supervisor instrument codes of funds and exchange-traded funds: type 3, never type 2.
extern const QStringList kFondosB5;

}  // namespace circular1835::b5
