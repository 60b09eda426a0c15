#include "circular1835/b1/B1Identities.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b1/B1ClassificationsLookups.h"
#include "circular1835/b1/B1PositionQuery.h"
#include "core/Strings.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/LookupSupport.h"

namespace circular1835 {

namespace identidades {

namespace {

// The phases read dozens of columns of every row: their positions are found once per execution of
// the position query (its column list changes only then) and read from here.
struct Columnas {
    QStringList nombres;  // kept alive, so a new list of the query never shares its address
    int indices[kB1PosCount];
};

void indicesColumnas(const QStringList& nombres, std::array<int, B1PositionValues::kColumns>& indices) {
    static const char* const kNombres[kB1PosCount] = {
        "Base_Original",
        "Cartera",
        "Clasif_Riesgo",
        "Contraparte",
        "Custodia_Dest",
        "DURATION_MOD_TASA_EMI",
        "Emisor",
        "Empresa",
        "Estado",
        "Fecha_de_Pago",
        "Fecha_Emision",
        "Fecha_Operacion",
        "Fecha_Vencimiento",
        "Folio_Interno",
        "Instrumento",
        "Item_Omd",
        "Moneda_Instrum",
        "Moneda_Operacion",
        "Moneda_Pacto",
        "MOTIVO_INV",
        "Nemotecnico",
        "Origen_Mdo",
        "Por_Valor_Par_Cpa",
        "Saldo_Insoluto_UM",
        "Serie",
        "Tasa_Base_Par",
        "Tasa_Compra",
        "Tasa_Emision",
        "Tasa_Sin_Costo",
        "Tipo_Instrum",
        "Tipo_Nominales",
        "Tipo_Valuac_Mdo",
        "Tipo_Vencimiento",
        "Tir_Mercado",
        "Transaccion",
        "VALOR_FINAL_SVS_MC",
        "VALOR_FINAL_SVS_UM",
        "Valor_inicial_um",
        "Valor_Invertido_OMD",
        "Valor_Nominal",
        "Valor_pactado_um",
        "Valor_Par_MC",
        "Valor_Par_UM",
        "Valor_Pte_MC_Cpa",
        "Valor_Pte_MC_Mdo",
        "Valor_Pte_UM_Cpa",
        "Valor_Pte_UM_Mdo"};
    thread_local Columnas c;
    if (nombres.constData() != c.nombres.constData() || nombres.size() != c.nombres.size()) {
        c.nombres = nombres;
        for (int k = 0; k < kB1PosCount; ++k) {
            c.indices[k] = -1;
            for (int i = 0; i < nombres.size(); ++i) {
                if (nombres[i].compare(QLatin1StringView(kNombres[k]), Qt::CaseInsensitive) == 0) {
                    c.indices[k] = i;
                    break;
                }
            }
        }
    }
    std::copy(std::begin(c.indices), std::end(c.indices), indices.begin());
}

}  // namespace

namespace {

static_assert(kB1PosCount <= B1PositionValues::kColumns);

// The error list's names of the holding (ticker, issuer, instrument, series) are columns found as
// it finds them: the last of that exact name, else the first of it in any case; -1 when none.
constexpr B1Pos kNombresDeErrores[4] = {B1Pos::Nemotecnico, B1Pos::Emisor, B1Pos::Instrumento, B1Pos::Serie};

int columnaComoErrores(const QStringList& nombres, const QString& nombre) {
    for (qsizetype i = nombres.size() - 1; i >= 0; --i) {
        if (nombres[i] == nombre)
            return static_cast<int>(i);
    }
    const QString plegado = nombre.toCaseFolded();
    for (qsizetype i = 0; i < nombres.size(); ++i) {
        if (nombres[i].toCaseFolded() == plegado)
            return static_cast<int>(i);
    }
    return -1;
}

// The row's kept values, the columns of the query's current execution known; the kept values are
// emptied when the holding's query was run again.
B1PositionValues& columnasDeFila(const B1Holding& h) {
    if (h.leidos == nullptr && !h.leidosPropios)
        h.leidosPropios = std::make_unique<B1PositionValues>();
    B1PositionValues& v = h.leidos != nullptr ? *h.leidos : *h.leidosPropios;
    if (!v.queryFixed || !v.columnsKnown) {
        const QStringList columnas = h.posicion.columnNames();
        if (columnas.constData() != v.columns.constData() || columnas.size() != v.columns.size()) {
            v.columns = columnas;
            v.nuevaFila();
            v.raw.fill(QString());
            indicesColumnas(columnas, v.index);
            static const QString kNombres[4] = {QStringLiteral("Nemotecnico"), QStringLiteral("Emisor"),
                                                QStringLiteral("Instrumento"), QStringLiteral("Serie")};
            for (int k = 0; k < 4; ++k)
                v.errorIndex[k] = columnaComoErrores(columnas, kNombres[k]);
        }
        v.columnsKnown = true;
    }
    return v;
}

// The same, the read step's row answered inline once its columns are known for the holding.
inline B1PositionValues& valoresDeFila(const B1Holding& h) {
    B1PositionValues* v = h.leidos;
    return v != nullptr && v->queryFixed && v->columnsKnown ? *v : columnasDeFila(h);
}

// Column i of the row as text into slot c: trimmed, unless it is the text the slot holds.
Q_ALWAYS_INLINE void leeTexto(const core::Query& posicion, int i, B1PositionValues& v, int c) {
    QString leido = posicion.asString(i);
    const QString& antes = v.raw[c];
    if (!leido.isEmpty() && leido.constData() == antes.constData() && leido.size() == antes.size())
        return;
    v.text[c] = core::Trimmed(leido);
    v.raw[c] = std::move(leido);
}

// Reads column c through 'read' unless the row's value is already kept.
template <typename T, typename Read>
const T& guardado(const B1Holding& h, B1Pos columna, std::uint64_t B1PositionValues::*have,
                  std::array<T, B1PositionValues::kColumns> B1PositionValues::*values, Read read) {
    B1PositionValues& v = valoresDeFila(h);
    const int c = static_cast<int>(columna);
    const std::uint64_t bit = std::uint64_t{1} << c;
    if (!(v.*have & bit)) {
        const int i = v.index[c];
        (v.*values)[c] = i < 0 ? T{} : read(i);
        v.*have |= bit;
    }
    return (v.*values)[c];
}

}  // namespace

const QString& textoLeido(const B1Holding& h, B1Pos columna) {
    B1PositionValues& v = valoresDeFila(h);
    const int c = static_cast<int>(columna);
    const std::uint64_t bit = std::uint64_t{1} << c;
    if (!(v.haveText & bit)) {
        const int i = v.index[c];
        if (i < 0) {
            v.text[c] = QString();
            v.raw[c] = QString();
        } else {
            leeTexto(h.posicion, i, v, c);
        }
        v.haveText |= bit;
    }
    return v.text[c];
}

double numeroLeido(const B1Holding& h, B1Pos columna) {
    return guardado(h, columna, &B1PositionValues::haveNumber, &B1PositionValues::number,
                    [&](int i) { return h.posicion.asDouble(i); });
}

TDateTime fechaLeida(const B1Holding& h, B1Pos columna) {
    return guardado(h, columna, &B1PositionValues::haveDate, &B1PositionValues::date,
                    [&](int i) { return h.posicion.asDate(i); });
}

void nombraEnErrores(const B1Holding& h) {
    B1PositionValues& v = valoresDeFila(h);
    // The kept texts named in place: the error list takes its own copies.
    const QString* nombres[4];
    QString otros[4];
    for (int k = 0; k < 4; ++k) {
        const int i = v.errorIndex[k];
        // A column the query lacks fails as the error list's own look-up by name does.
        if (i < 0)
            return h.errores.setHolding(h.posicion);
        // The same column read as the phases read it: kept for them.
        const int c = static_cast<int>(kNombresDeErrores[k]);
        const std::uint64_t bit = std::uint64_t{1} << c;
        if (v.index[c] == i) {
            if (!(v.haveText & bit)) {
                leeTexto(h.posicion, i, v, c);
                v.haveText |= bit;
            }
            nombres[k] = &v.raw[c];
        } else {
            otros[k] = h.posicion.asString(i);
            nombres[k] = &otros[k];
        }
    }
    h.errores.setHolding(*nombres[0], *nombres[1], *nombres[2], *nombres[3]);
}

QString item(const B1Holding& h) {
    const double n = numero(h, B1Pos::Item_Omd);
    // A whole item of up to six digits is written as QString::number(double) writes it, without
    // its general formatting.
    if (n == std::floor(n) && std::fabs(n) < 1e6 && !(n == 0 && std::signbit(n)))
        return QString::number(static_cast<qint64>(n));
    return QString::number(n);
}

const QString& empresa(const B1Holding& h) {
    const QString& e = texto(h, B1Pos::Empresa);
    if (!e.isEmpty())
        return e;
    // The user's company trimmed once for the text it is.
    struct Usuario {
        QString dada, limpia;
        bool hecha = false;
    };
    thread_local Usuario usuario;
    const QString& dada = h.run.empresaUsuario;
    if (!usuario.hecha || usuario.dada.isNull() != dada.isNull() || !core::SameText(usuario.dada, dada)) {
        usuario = {dada, core::Trimmed(dada), true};
    }
    return usuario.limpia;
}

namespace {
// The answers of the run's equivalences, by code: a code is asked under one or two objects.
struct Equivalencia {
    QString codigo, proceso, objeto;
    std::optional<QString> valor;
    bool asked = false;  // a kept slot, not an empty one
};
struct EquivalenciasDelRun {
    QHash<QString, std::vector<Equivalencia>> porCodigo;
    // A holding asks its handful of equivalences in the order the previous one did: the answers
    // last asked are kept in that order, and the slot after the last one answered is looked at first.
    std::array<Equivalencia, 16> recientes;
    std::size_t ultima = 0;
};
}  // namespace

bool equivalencia(const B1Holding& h, const QString& proceso, const QString& objeto, const QString& codigo,
                  QString& equivalente) {
    auto& run = h.run.cachesIdentidad->Memoria_Mem<EquivalenciasDelRun>();
    auto& recientes = run.recientes;
    const auto es = [&](const Equivalencia& e) {
        return e.asked && core::SameText(e.codigo, codigo) && core::SameText(e.objeto, objeto) &&
               core::SameText(e.proceso, proceso);
    };
    std::size_t k = (run.ultima + 1) % recientes.size();
    if (!es(recientes[k])) {
        std::size_t j = 0;
        while (j < recientes.size() && !es(recientes[j]))
            ++j;
        if (j < recientes.size()) {
            k = j;
        } else {
            std::vector<Equivalencia>& delCodigo = run.porCodigo[codigo];
            auto it = std::find_if(delCodigo.begin(), delCodigo.end(), [&](const Equivalencia& e) {
                return e.objeto == objeto && e.proceso == proceso;
            });
            if (it == delCodigo.end()) {
                bool encontro = false;
                QString v;
                DM_FuncionesMemory().Busca_Equivalencia_Mem(proceso, objeto, codigo, h.run.form.fechaProceso,
                                                            v, encontro);
                it = delCodigo.insert(delCodigo.end(),
                                      {codigo, proceso, objeto,
                                       encontro ? std::optional<QString>(v.trimmed()) : std::nullopt, true});
            }
            recientes[k] = *it;
        }
    }
    run.ultima = k;
    const Equivalencia& e = recientes[k];
    if (e.valor)
        equivalente = *e.valor;
    return e.valor.has_value();
}

bool omite(B1Holding& h, const QString& modulo, const QString& mensaje) {
    h.errores.Inserta_Errores(modulo, mensaje);
    return false;
}

Credencial separaCredencial(const QString& credencial) {
    const qsizetype guion = credencial.indexOf(QLatin1Char('-'));
    const QString numero = guion < 0 ? credencial : credencial.left(guion);
    const QString digito = guion < 0 ? QString() : credencial.mid(guion + 1, 1);
    Credencial c{DM_Comun().ValidaCaracteresCirculares(numero).trimmed(),
                 DM_Comun().ValidaCaracteresCirculares(digito).trimmed()};
    if (c.numero.isEmpty()) c.numero = QStringLiteral("0");
    return c;
}

bool rutNueveDigitos(const QString& numero, QString& texto) {
    // Plain digits, as nearly every tax number is, are read without the general parser.
    qint64 digitos = 0;
    if (core::ReadPlainDigits(numero, digitos)) {
        texto = QString::number(digitos).rightJustified(9, QLatin1Char('0'));
        return true;
    }
    bool ok = false;
    const double n = numero.toDouble(&ok);
    if (!ok || !std::isfinite(n)) return false;
    texto = QStringLiteral("%1").arg(static_cast<qint64>(std::llround(n)), 9, 10, QLatin1Char('0'));
    return true;
}

namespace {

// The text without blanks at either end (core::Trim): the text itself when it has none.
QString sinBlancos(const QString& texto) {
    return texto.isEmpty() || (texto.front().unicode() > u' ' && texto.back().unicode() > u' ') ? texto
                                                                                                   : core::Trim(texto);
}

struct ClaveRecuerda {
    QStringList partes;
    bool operator==(const ClaveRecuerda&) const = default;
    friend std::size_t qHash(const ClaveRecuerda& key, std::size_t start) {
        return qHashRange(key.partes.cbegin(), key.partes.cend(), start);
    }
};

}  // namespace

const QVariantList* recordado(const B1Holding& h, const QStringList& clave) {
    const auto& tabla = h.run.cachesIdentidad->Memoria_Mem<std::unordered_map<ClaveRecuerda, QVariantList, HashQt>>();
    const auto it = tabla.find(ClaveRecuerda{clave});
    return it == tabla.end() ? nullptr : &it->second;
}

const QVariantList& guarda(const B1Holding& h, const QStringList& clave, QVariantList respuesta) {
    auto& tabla = h.run.cachesIdentidad->Memoria_Mem<std::unordered_map<ClaveRecuerda, QVariantList, HashQt>>();
    return tabla.insert_or_assign(ClaveRecuerda{clave}, std::move(respuesta)).first->second;
}

// A statement's rows by operation item: the register the classification phases keep theirs in.
struct FilasPorItem {
    B1ItemRows filas;
};

namespace {

// Every statement's rows by item, under the statement's name.
struct TablasPorItem {
    std::unordered_map<QString, FilasPorItem, HashQt> porNombre;
};

}  // namespace

FilasPorItem* filasPorItem(const B1Holding& h, const QString& nombre) {
    auto& tablas = h.run.cachesIdentidad->Memoria_Mem<TablasPorItem>().porNombre;
    const auto it = tablas.find(nombre);
    return it == tablas.end() ? nullptr : &it->second;
}

FilasPorItem& leeFilasPorItem(const B1Holding& h, const QString& nombre, const std::function<void(core::Query&)>& abre) {
    FilasPorItem filas;
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    abre(q);
    filas.filas.read(q);
    auto& tablas = h.run.cachesIdentidad->Memoria_Mem<TablasPorItem>().porNombre;
    return tablas.insert_or_assign(nombre, std::move(filas)).first->second;
}

const QVariantList* filaDelItem(const B1Holding& h, const FilasPorItem& filas, const QString& transaccion,
                                const QString& folio, double item) {
    return phaseLookups(h).first(filas.filas, transaccion, folio, item);
}

namespace {
struct DatosUniversales;
// The registers of universal data a run asked, by the company and type as given: a few pairs,
// asked for every holding.
struct RegistrosUniversales {
    struct Registro {
        QString empresa, tipo;
        FilasPorItem* filas = nullptr;
    };
    std::vector<Registro> porPar;
};
FilasPorItem* filasDatoUniversal(const B1Holding& h, const QString& empresaOmd, const QString& tipo);
}  // namespace

const QVariantList* filaDatoUniversal(const B1Holding& h, const QString& empresaOmd, const QString& transaccion,
                                      const QString& folio, double item, const QString& tipo) {
    auto& registros = h.run.cachesIdentidad->Memoria_Mem<RegistrosUniversales>().porPar;
    FilasPorItem* filas = nullptr;
    for (const auto& r : registros) {
        if (core::SameText(r.tipo, tipo) && core::SameText(r.empresa, empresaOmd)) {
            filas = r.filas;
            break;
        }
    }
    if (filas == nullptr) {
        filas = filasDatoUniversal(h, empresaOmd, tipo);
        registros.push_back({empresaOmd, tipo, filas});
    }
    if (filas->filas.empty())
        return nullptr;
    return filaDelItem(h, *filas, sinBlancos(transaccion), sinBlancos(folio), item);
}

namespace {

// The company's data of the type, read once per run.
FilasPorItem* filasDatoUniversal(const B1Holding& h, const QString& empresaOmd, const QString& tipo) {
    const QString e = sinBlancos(empresaOmd);
    const QString t = sinBlancos(tipo);
    // Found by the pair itself rather than by the statement's name.
    return recuerdaPor<FilasPorItem*>(h, ClaveDe<DatosUniversales, QString, QString>{{e, t}}, [&] {
        const QString nombre = QStringLiteral("datoUniversal") + QChar(0x1f) + e + QChar(0x1f) + t;
        if (FilasPorItem* leidas = filasPorItem(h, nombre))
            return leidas;
        return &leeFilasPorItem(h, nombre, [&](core::Query& q) {
            q.prepare(QStringLiteral("SELECT Transaccion, Folio_Interno, Item_Omd, Valor FROM YQ_TRA_OMD_DATADI_UNI"
                                     " WHERE Empresa = :Empresa AND Tipo_Dato = :Tipo_Dato AND ") +
                      session::lookups::validOnDay(QString(), QStringLiteral("fecha")) +
                      QStringLiteral(" ORDER BY Fecha_Desde DESC"));
            q.bind(QStringLiteral(":Empresa"), e);
            q.bind(QStringLiteral(":Tipo_Dato"), t);
            session::lookups::bindValidOnDay(q, QStringLiteral("fecha"), h.run.form.fechaProceso);
            q.exec();
        });
    });
}

}  // namespace

QString datoUniversal(const B1Holding& h, const QString& empresaOmd, const QString& transaccion, const QString& folio,
                      double item, const QString& tipo) {
    const QVariantList* fila = filaDatoUniversal(h, empresaOmd, transaccion, folio, item, tipo);
    return fila ? fila->at(0).toString() : QString();
}

namespace {

struct ClaveDescripcionNodo {
    QString objeto, elemento, clasificacion;
    bool operator==(const ClaveDescripcionNodo& o) const {
        return core::SameText(elemento, o.elemento) && core::SameText(objeto, o.objeto) &&
               core::SameText(clasificacion, o.clasificacion);
    }
    friend std::size_t qHash(const ClaveDescripcionNodo& key, std::size_t start) {
        return qHashMulti(start, key.objeto, key.elemento, key.clasificacion);
    }
};

struct DescripcionNodo {
    bool hay = false;
    QString descripcion;
};

}  // namespace

bool descripcionNodo(const B1Holding& h, const QString& objeto, const QString& elemento, const QString& clasificacion,
                     QString& descripcion) {
    const DescripcionNodo& r =
        recuerdaPor<DescripcionNodo>(h, ClaveDescripcionNodo{objeto, elemento, clasificacion}, [&] {
            DescripcionNodo d;
            d.hay = DM_ComunInversiones().Determina_Descripcion_nodo(objeto, elemento, clasificacion, d.descripcion);
            return d;
        });
    descripcion = r.descripcion;
    return r.hay;
}

QString paisIdentidad(const QString& identidad, TDateTime dia) {
    TDM_FuncionesMemory& m = DM_FuncionesMemory();
    const double itemDir = m.default_direccion_Mem(identidad, dia);
    const QString geo = m.Codigo_Geo_IdDir_Mem(identidad, itemDir).trimmed();
    if (geo.isEmpty()) return {};
    QString pais;
    m.Pais_Para_CodGeo_Mem(geo, pais);
    return pais.trimmed();
}

namespace {

struct ClavePais {
    QString identidad;
    TDateTime dia = 0;
    bool operator==(const ClavePais& o) const { return dia == o.dia && core::SameText(identidad, o.identidad); }
    friend std::size_t qHash(const ClavePais& key, std::size_t start) {
        return qHashMulti(start, key.identidad, key.dia);
    }
};

struct ClaveCredencial {
    QString credencial;
    bool operator==(const ClaveCredencial& o) const { return core::SameText(credencial, o.credencial); }
    friend std::size_t qHash(const ClaveCredencial& key, std::size_t start) {
        return qHash(key.credencial, start);
    }
};

}  // namespace

QString paisIdentidad(const B1Holding& h, const QString& identidad, TDateTime dia) {
    return recuerdaPor<QString>(h, ClavePais{identidad, dia}, [&] { return paisIdentidad(identidad, dia); });
}

namespace {
struct TextoRegulador;
struct CodigosDeInstrumento;
}  // namespace

const CodigosInstrumento& codigosInstrumento(const B1Holding& h, const QString& instrumento) {
    return recuerdaPor<CodigosInstrumento>(h, ClaveDe<CodigosDeInstrumento, QString>{{instrumento}}, [&] {
        const QString objeto = QStringLiteral("INSTRUM");
        CodigosInstrumento c;
        c.hayCodigo = equivalencia(h, objeto, instrumento, c.codigo);
        QString pide;
        c.pideIsin = equivalencia(h, QStringLiteral("PIDE-ISIN"), objeto, instrumento, pide);
        c.hayDeposito = equivalencia(h, QStringLiteral("OTRINVDEP"), objeto, instrumento, c.deposito);
        c.hayPrefijo = equivalencia(h, QStringLiteral("NEMPNR"), objeto, instrumento, c.prefijo);
        return c;
    });
}

namespace {
struct EquivalenciaInstrumento;
}  // namespace

bool equivalenciaInstrumento(const B1Holding& h, const QString& proceso, const QString& instrumento,
                             const QString& tipoEmisor, const QString& serie, const QString& emisor,
                             const QString& pais, QString& codigo) {
    const TDateTime dia = h.run.form.fechaProceso;
    const std::optional<QString>& r = recuerdaPor<std::optional<QString>>(
        h,
        ClaveDe<EquivalenciaInstrumento, QString, QString, QString, QString, QString, QString, TDateTime>{
            {proceso, instrumento, serie, emisor, tipoEmisor, pais, dia}},
        [&] {
            QString equivalente;
            if (!h.run.cachesIdentidad->Busca_Equivalencia_Instrum_Mem(proceso, instrumento, tipoEmisor, dia,
                                                                       serie, emisor, pais, equivalente))
                return std::optional<QString>();
            return std::optional<QString>(equivalente);
        });
    if (r)
        codigo = *r;
    return r.has_value();
}

QString textoRegulador(const B1Holding& h, const QString& texto) {
    return recuerdaPor<QString>(h, ClaveDe<TextoRegulador, QString>{{texto}},
                                [&] { return DM_Comun().ValidaCaracteresCirculares(texto); });
}

const Rut& rutDeCredencial(const B1Holding& h, const QString& credencial) {
    return recuerdaPor<Rut>(h, ClaveCredencial{credencial}, [&] {
        Rut r;
        r.partes = separaCredencial(credencial);
        r.numerico = rutNueveDigitos(r.partes.numero, r.texto);
        if (r.numerico) r.valor = r.texto.toDouble();
        return r;
    });
}

namespace {

QString consultaNodo(const QString& objetos, const QString& clasificacion, bool elementoRecortado) {
    return QStringLiteral("SELECT b.DESCRIPCION_NODO, c.DESCRIPCION, c.TIPO_CARTERA"
                          " FROM YQ_SYS_CLASIF_OBJ a, YQ_SYS_EST_CLA b, YQ_FIN_CARTERAS c"
                          " WHERE a.OBJETO IN (") +
           objetos + QStringLiteral(") AND ") +
           (elementoRecortado ? QStringLiteral("RTRIM(a.ELEMENTO)") : QStringLiteral("a.ELEMENTO")) +
           QStringLiteral(" = :Elemento AND a.CODIGO_CLASIF = '") + clasificacion +
           QStringLiteral("' AND b.CODIGO_OBJETO = a.CODIGO_CLASIF AND b.NODO = a.NODO"
                          " AND c.COD_EMPRESA = :Empresa AND c.COD_CARTERA = :Cartera");
}

}  // namespace

namespace {

struct ClaveNodo {
    QString objetos, clasificacion;
    bool elementoRecortado = false;
    QString elemento, cartera, empresa;
    bool operator==(const ClaveNodo& o) const {
        return elementoRecortado == o.elementoRecortado && core::SameText(elemento, o.elemento) &&
               core::SameText(cartera, o.cartera) && core::SameText(empresa, o.empresa) &&
               core::SameText(objetos, o.objetos) && core::SameText(clasificacion, o.clasificacion);
    }
    friend std::size_t qHash(const ClaveNodo& key, std::size_t start) {
        return qHashMulti(start, key.objetos, key.clasificacion, key.elementoRecortado, key.elemento, key.cartera,
                          key.empresa);
    }
};

struct Nodo {
    bool hay = false;
    NodoCartera nodo;
};

}  // namespace

bool nodoClasificacion(const B1Holding& h, const QString& objetos, const QString& clasificacion,
                       const QString& elemento, NodoCartera& out, bool elementoRecortado) {
    const QString& cartera = texto(h, B1Pos::Cartera);
    const QString empresa = core::Trimmed(h.run.empresaUsuario);
    const Nodo& r = recuerdaPor<Nodo>(
        h, ClaveNodo{objetos, clasificacion, elementoRecortado, elemento, cartera, empresa}, [&] {
            core::Query& q = h.run.sentencias->consulta(consultaNodo(objetos, clasificacion, elementoRecortado));
            q.bind(QStringLiteral(":Elemento"), elemento);
            q.bind(QStringLiteral(":Cartera"), cartera);
            q.bind(QStringLiteral(":Empresa"), empresa);
            q.exec();
            Nodo n;
            if (!q.next()) return n;
            n.hay = true;
            n.nodo = {q.asString(0).trimmed(), q.asString(1), q.asString(2).trimmed()};
            return n;
        });
    if (!r.hay) return false;
    out = r.nodo;
    return true;
}

}  // namespace identidades

using namespace identidades;

namespace {

// Codes that report the instrument's own currency code.
const QStringList kMonedaSinEquivalencia = {
    QStringLiteral("CFIE"), QStringLiteral("CFICE"), QStringLiteral("ETF"),   QStringLiteral("ETFA"),
    QStringLiteral("ETFB"), QStringLiteral("ETFC"),  QStringLiteral("CFMIE"), QStringLiteral("CFM")};

}  // namespace

namespace {

struct DatosEmisor;

// What the steps of a holding's identities share: its keys as read and the issuer's country.
struct Identidad {
    TDateTime dia = 0;
    // The position row's, which stay the holding's.
    const QString &cartera, &transaccion, &emisor, &instrumento, &nemotecnico;
    double fItem = 0;
    QString paisEmisor;
};

// The holding's keys, and the portfolio's node in classification "GRUPO" ("VIDA" for life portfolios).
bool clavesYGrupo(B1Holding& h, Identidad& i) {
    h.row.Empresa = textoRegulador(h, h.run.empresaUsuario);
    h.row.Cartera = i.cartera;
    h.row.FECHA_PROCESO = i.dia;
    h.row.Transaccion = i.transaccion;
    h.row.Folio_interno = folio(h);
    h.row.Item_OMD = i.fItem;
    h.row.Nemotecnico = i.nemotecnico;
    h.row.EMISOR = i.emisor;
    h.row.INSTRUMENTO = i.instrumento;

    NodoCartera grupo;
    if (!nodoClasificacion(h, QStringLiteral("'CARTERA'"), QStringLiteral("GRUPO"), i.cartera, grupo, true)) {
        return omite(h, QStringLiteral("Clasificacion Cartera (GRUPO) : "),
                     QStringLiteral("No Existe Clasificacion de cartera ;") + i.cartera);
    }
    h.sGrupo_Cartera = grupo.nodo;
    return true;
}

// Counterparty country: its address must give one even when an extra datum overrides it.
bool paisContraparte(B1Holding& h, Identidad& i) {
    const QString& contraparte = texto(h, B1Pos::Contraparte);
    QString pais = paisIdentidad(h, contraparte, i.dia);
    if (pais.isEmpty()) {
        return omite(h, QStringLiteral("Datos Contraparte : "),
                     QStringLiteral("No existe Pais,para Contraparte ") + contraparte + QStringLiteral("  Folio :") +
                         folio(h) + QStringLiteral(" Item ;") + item(h));
    }
    if (h.run.bPais_Universal) {
        const QString universal =
            datoUniversal(h, empresa(h), i.transaccion, folio(h), i.fItem, QStringLiteral("PAIS"));
        {
            const QString recortada = core::Trimmed(universal);
            if (!recortada.isEmpty())
                pais = recortada;
        }
    }
    QString paisEquiv;
    if (!equivalencia(h, QStringLiteral("PAISES"), pais, paisEquiv)) {
        return omite(h, QStringLiteral(" Equivalencia(SVS-1835): "),
                     QStringLiteral("No existe Código de Equivalencia Para Pais ;") + pais +
                         QStringLiteral(" Cod. Objeto : PAISES ") + QStringLiteral(" Contraparte ;") + contraparte);
    }
    h.row.PAIS = paisEquiv;
    return true;
}

// The issuer's country, its code and credential, the same for every holding of the issuer.
struct EmisorDelHolding {
    QString pais;
    bool paisEquivalente = false;
    QString paisEquiv;
    const Rut* rut = nullptr;  // none: the issuer has no credential
};

bool paisYRutEmisor(B1Holding& h, Identidad& i) {
    const QString& emisor = i.emisor;
    const TDateTime dia = i.dia;
    const EmisorDelHolding& datosEmisor =
        recuerdaPor<EmisorDelHolding>(h, ClaveDe<DatosEmisor, QString, TDateTime>{{emisor, dia}}, [&] {
            EmisorDelHolding e;
            e.pais = paisIdentidad(h, emisor, dia);
            if (!e.pais.isEmpty())
                e.paisEquivalente = equivalencia(h, QStringLiteral("PAISES"), e.pais, e.paisEquiv);
            QString credencial;
            DM_FuncionesMemory().Busca_Identidad_Credencial_Mem(emisor, credencial);
            if (!credencial.trimmed().isEmpty())
                e.rut = &rutDeCredencial(h, credencial.trimmed());
            return e;
        });
    i.paisEmisor = datosEmisor.pais;
    if (i.paisEmisor.isEmpty()) {
        return omite(h, QStringLiteral("Datos Contraparte : "),
                     QStringLiteral("No existe Pais,para Emisor ") + emisor + QStringLiteral("  Folio :") + folio(h) +
                         QStringLiteral(" Item ;") + item(h));
    }
    if (!datosEmisor.paisEquivalente) {
        return omite(h, QStringLiteral(" Equivalencia(SVS-1835): "),
                     QStringLiteral("No existe Código de Equivalencia Para Pais ;") + i.paisEmisor +
                         QStringLiteral(" Cod.Objeto PAISES ") + QStringLiteral(" Emisor ;") + emisor);
    }
    h.row.PAIS_EMISOR = datosEmisor.paisEquiv;

    if (datosEmisor.rut == nullptr) {
        return omite(h, QStringLiteral("Datos Emisor : "), QStringLiteral("No existe Credencial,para Emisor ;") + emisor);
    }
    const Rut& rut = *datosEmisor.rut;
    if (!rut.numerico) {
        return omite(h, QStringLiteral("Lectura : "), QStringLiteral("RUT emisor debe ser numérico ;") + rut.partes.numero);
    }
    h.row.Rut_txt = rut.texto;
    h.row.Dv_txt = rut.partes.digito;
    return true;
}

// What an issuer's instrument of a series gives every holding of it: the issuer's type, the
// regulator's instrument code (an excluded code leaves the holding out silently) with the
// other-investment suffix.
struct CodigoDelInstrumento {
    QString tipoEmisor;
    bool hayCodigo = false;
    bool excluido = false;
    QString codigo;  // with the suffix
};

CodigoDelInstrumento codigoDelInstrumento(B1Holding& h, const Identidad& i, const QString& serie) {
    CodigoDelInstrumento c;
    QString descripcion;
    bool hayTipo = false;
    h.run.cachesIdentidad->Tipo_Emisor_Mem(i.emisor, i.dia, c.tipoEmisor, descripcion, hayTipo);
    if (!hayTipo)
        c.tipoEmisor.clear();

    c.hayCodigo = h.run.bBusca_Equiv_Instrum &&
                  equivalenciaInstrumento(h, QStringLiteral("SVS-1835"), i.instrumento, c.tipoEmisor, serie,
                                          i.emisor, i.paisEmisor, c.codigo);
    if (!c.hayCodigo) {
        const CodigosInstrumento& codigos = codigosInstrumento(h, i.instrumento);
        c.hayCodigo = codigos.hayCodigo;
        if (c.hayCodigo)
            c.codigo = codigos.codigo;
    }
    if (!c.hayCodigo)
        return c;
    c.excluido = instrumentoExcluidoB1(c.codigo);
    if (c.excluido)
        return c;

    QString sufijo;
    if (!descripcionNodo(h, QStringLiteral("NEMOTECNIC"), i.nemotecnico, QStringLiteral("CLA-OTRINV"),
                         sufijo)) {
        descripcionNodo(h, QStringLiteral("INSTRUM"), i.instrumento, QStringLiteral("CLA-OTRINV"), sufijo);
    }
    c.codigo += sufijo.trimmed();
    return c;
}

bool codigoInstrumento(B1Holding& h, Identidad& i) {
    const QString& serie = texto(h, B1Pos::Serie);
    const CodigoDelInstrumento& c = recuerdaPor<CodigoDelInstrumento>(
        h,
        ClaveDe<CodigoDelInstrumento, QString, QString, QString, QString, QString, TDateTime>{
            {i.emisor, i.instrumento, serie, i.nemotecnico, i.paisEmisor, i.dia}},
        [&] { return codigoDelInstrumento(h, i, serie); });
    h.sTipo_Emisor = c.tipoEmisor;
    if (!c.hayCodigo) {
        return omite(h, QStringLiteral(" Equivalencia(SVS-1835): "),
                     QStringLiteral("No existe Código de Equivalencia Para Instrumento ;") + i.instrumento +
                         QStringLiteral(" Cod.Proceso INSTRUM"));
    }
    if (c.excluido)
        return false;
    h.row.Instrumento_Equiv = c.codigo;
    return true;
}

using IdentidadPhase = bool (*)(B1Holding&, Identidad&);
constexpr IdentidadPhase kIdentidadPhases[] = {clavesYGrupo, paisContraparte, paisYRutEmisor,
                                               codigoInstrumento};

}  // namespace

// The holding's keys, then portfolio group, countries, issuer identity, instrument code (with its
// silent exclusions) and the other-investment suffix.
bool b1Identidades(B1Holding& h) {
    Identidad i{h.run.form.fechaProceso,       texto(h, B1Pos::Cartera),     texto(h, B1Pos::Transaccion),
                texto(h, B1Pos::Emisor),       texto(h, B1Pos::Instrumento), texto(h, B1Pos::Nemotecnico),
                numero(h, B1Pos::Item_Omd),    QString()};
    for (const IdentidadPhase phase : kIdentidadPhases) {
        if (!phase(h, i))
            return false;
    }
    return true;
}

namespace {
struct MonedaEquivalente;
}  // namespace

// Currency code, pledge and margin: after the repurchase data, which read the instrument code.
bool b1MonedaPrendaMargen(B1Holding& h) {
    const QString& cartera = texto(h, B1Pos::Cartera);
    const QString& transaccion = texto(h, B1Pos::Transaccion);
    const QString& emisor = texto(h, B1Pos::Emisor);
    const QString& nemotecnico = texto(h, B1Pos::Nemotecnico);
    const double fItem = numero(h, B1Pos::Item_Omd);

    const QString& moneda = texto(h, B1Pos::Moneda_Instrum);
    // The same for every holding of an instrument code and currency; none: no equivalence.
    const std::optional<QString>& monedaEquiv = recuerdaPor<std::optional<QString>>(
        h, ClaveDe<MonedaEquivalente, QString, QString>{{h.row.Instrumento_Equiv.str(), moneda}},
        [&]() -> std::optional<QString> {
            if (kMonedaSinEquivalencia.contains(h.row.Instrumento_Equiv.str()))
                return moneda;
            QString equivalente;
            if (!equivalencia(h, QStringLiteral("MONEDA"), moneda, equivalente))
                return std::nullopt;
            return equivalente;
        });
    if (!monedaEquiv) {
        return omite(h, QStringLiteral("Equivalencia(SVS-1835): "),
                     QStringLiteral("No existe Código de Equivalencia Para Moneda ;") + moneda +
                         QStringLiteral("Cod.Objeto MONEDA "));
    }
    h.row.Moneda_Equiv = *monedaEquiv;

    QString prohibicion = QStringLiteral("N");
    if (h.run.bBusca_Prohibiciones &&
        (DM_FuncionesMemory().Busca_Prohibicion_Emisor_Nemotecnico_Mem(emisor, nemotecnico) ||
         DM_FuncionesMemory().Busca_Prohibicion_Folios_Mem(empresa(h), cartera, transaccion, folio(h), fItem))) {
        prohibicion = QStringLiteral("S");
    }
    h.row.Prohibicion = prohibicion;

    QString margen = QStringLiteral("N");
    if (h.run.bExisten_transacciones_en_Margen) {
        margen = h.run.activosEnMargen->kind(empresa(h), transaccion, folio(h), fItem);
        margen = core::Trimmed(margen);
        if (!margen.isEmpty()) equivalencia(h, QStringLiteral("ACT_MARGEN"), margen, margen);
    }
    h.row.Activo_Margen = margen;
    return true;
}

}  // namespace circular1835
