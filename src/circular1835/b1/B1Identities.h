#pragma once
// What the identity and code phases of a B1 holding share: reading the position row, the
// regulator's equivalences of process "SVS-1835", credentials and the holding's error rows.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <cstddef>
#include <functional>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "circular1835/b1/B1HoldingPhases.h"

namespace core {
class Query;
}

namespace circular1835::identidades {

// The position query's columns the phases read, found by name once per execution of the query and
// read by position for every holding.
enum class B1Pos : int {
    Base_Original, Cartera, Clasif_Riesgo, Contraparte, Custodia_Dest, DURATION_MOD_TASA_EMI,
    Emisor, Empresa, Estado, Fecha_de_Pago, Fecha_Emision, Fecha_Operacion, Fecha_Vencimiento,
    Folio_Interno, Instrumento, Item_Omd, Moneda_Instrum, Moneda_Operacion, Moneda_Pacto,
    MOTIVO_INV, Nemotecnico, Origen_Mdo, Por_Valor_Par_Cpa, Saldo_Insoluto_UM, Serie, Tasa_Base_Par,
    Tasa_Compra, Tasa_Emision, Tasa_Sin_Costo, Tipo_Instrum, Tipo_Nominales, Tipo_Valuac_Mdo,
    Tipo_Vencimiento, Tir_Mercado, Transaccion, VALOR_FINAL_SVS_MC, VALOR_FINAL_SVS_UM,
    Valor_inicial_um, Valor_Invertido_OMD, Valor_Nominal, Valor_pactado_um, Valor_Par_MC,
    Valor_Par_UM, Valor_Pte_MC_Cpa, Valor_Pte_MC_Mdo, Valor_Pte_UM_Cpa, Valor_Pte_UM_Mdo,
};
inline constexpr int kB1PosCount = static_cast<int>(B1Pos::Valor_Pte_UM_Mdo) + 1;

// The position row's column as text (trimmed), number or date; a column the query lacks is empty.
// The text stays the holding's until its query is run again.
const QString& textoLeido(const B1Holding& h, B1Pos columna);
double numeroLeido(const B1Holding& h, B1Pos columna);
TDateTime fechaLeida(const B1Holding& h, B1Pos columna);
// The phases ask the same columns dozens of times a holding: a value the read step's row already
// keeps is answered here, the rest read above.
Q_ALWAYS_INLINE const QString& texto(const B1Holding& h, B1Pos columna) {
    const int c = static_cast<int>(columna);
    if (h.leidos != nullptr && (h.leidos->haveText >> c & 1u))
        return h.leidos->text[c];
    return textoLeido(h, columna);
}
Q_ALWAYS_INLINE double numero(const B1Holding& h, B1Pos columna) {
    const int c = static_cast<int>(columna);
    if (h.leidos != nullptr && (h.leidos->haveNumber >> c & 1u))
        return h.leidos->number[c];
    return numeroLeido(h, columna);
}
Q_ALWAYS_INLINE TDateTime fecha(const B1Holding& h, B1Pos columna) {
    const int c = static_cast<int>(columna);
    if (h.leidos != nullptr && (h.leidos->haveDate >> c & 1u))
        return h.leidos->date[c];
    return fechaLeida(h, columna);
}

// Names the holding in the error rows its phases add, as ErrorList::setHolding(positionRow) does,
// with the columns read once for the phases too.
void nombraEnErrores(const B1Holding& h);

// The holding's operation item as the error texts show it.
inline const QString& folio(const B1Holding& h) {
    return texto(h, B1Pos::Folio_Interno);
}
QString item(const B1Holding& h);
const QString& empresa(const B1Holding& h);  // the holding's company, else the user's

// Equivalence of the code at the process date; not found leaves 'equivalente' untouched.
bool equivalencia(const B1Holding& h, const QString& proceso, const QString& objeto, const QString& codigo,
                  QString& equivalente);
inline bool equivalencia(const B1Holding& h, const QString& objeto, const QString& codigo, QString& equivalente) {
    return equivalencia(h, QStringLiteral("SVS-1835"), objeto, codigo, equivalente);
}

// Adds the error row and returns false: the holding gets no row.
bool omite(B1Holding& h, const QString& modulo, const QString& mensaje);

// A credential "number-check digit": the number before the first "-" ("0" when empty), the one
// character after it, both cleaned of the characters the regulator does not accept.
struct Credencial {
    QString numero;
    QString digito;
};
Credencial separaCredencial(const QString& credencial);
// The number formatted on nine digits; false when it is not a number.
bool rutNueveDigitos(const QString& numero, QString& texto);

// Hashes a key by its qHash, for the run's typed answers below.
struct HashQt {
    template <class K>
    std::size_t operator()(const K& k) const {
        return qHash(k, 0);
    }
};

// Key parts compared as ==, texts through core::SameText.
template <class T>
bool igual(const T& a, const T& b) {
    return a == b;
}
inline bool igual(const QString& a, const QString& b) {
    return core::SameText(a, b);
}

// A key of the look-up named by the tag type 'Consulta' (the asker's own): its arguments.
template <class Consulta, class... T>
struct ClaveDe {
    std::tuple<T...> valores;
    bool operator==(const ClaveDe& o) const {
        return std::apply(
            [&](const T&... a) {
                return std::apply([&](const T&... b) { return (igual(a, b) && ...); }, o.valores);
            },
            valores);
    }
    friend std::size_t qHash(const ClaveDe& key, std::size_t start) {
        return std::apply([start](const T&... v) { return qHashMulti(start, v...); }, key.valores);
    }
};

// An answer that holds for the whole run, kept by a key of the look-up's own type (a struct of its
// arguments that no other look-up uses, with == and qHash): 'calcula' runs on the first ask of the
// key only. The answer stays where it is for the run.
// Holdings come sorted, so nearly every ask repeats one of the last few keys (a holding asks some
// look-ups under up to four keys): those are compared before any hashing. The table's answers stay
// where they are, so the kept pointers stay good.
template <class Clave, class Valor, std::size_t Recientes>
struct RespuestasPor {
    using Respuesta = std::pair<const Clave, Valor>;
    std::unordered_map<Clave, Valor, HashQt> tabla;
    std::array<const Respuesta*, Recientes> recientes{};  // the last asked first; null: none yet
};

template <class Valor, std::size_t Recientes = 4, class Clave, class Calcula>
const Valor& recuerdaPor(const B1Holding& h, const Clave& clave, Calcula&& calcula) {
    using Tabla = RespuestasPor<Clave, Valor, Recientes>;
    auto& r = h.run.cachesIdentidad->Memoria_Mem<Tabla>();
    auto& recientes = r.recientes;
    std::size_t k = 0;
    while (k < recientes.size() && recientes[k] != nullptr && !(recientes[k]->first == clave))
        ++k;
    const typename Tabla::Respuesta* respuesta = nullptr;
    if (k < recientes.size() && recientes[k] != nullptr) {
        respuesta = recientes[k];
    } else {
        auto it = r.tabla.find(clave);
        if (it == r.tabla.end())
            it = r.tabla.emplace(clave, calcula()).first;
        respuesta = &*it;
        k = recientes.size() - 1;
    }
    for (; k > 0; --k)
        recientes[k] = recientes[k - 1];
    recientes[0] = respuesta;
    return respuesta->second;
}

// The answer kept under this key for the run, null before the first ask; and the keeping of it.
const QVariantList* recordado(const B1Holding& h, const QStringList& clave);
const QVariantList& guarda(const B1Holding& h, const QStringList& clave, QVariantList respuesta);

// An answer that holds for the whole run (reference data the run does not write): 'calcula' runs
// on the first ask of this key only. The key names the look-up and its arguments.
template <class Calcula>
QVariantList recuerda(const B1Holding& h, const QStringList& clave, Calcula&& calcula) {
    if (const QVariantList* r = recordado(h, clave)) return *r;
    return guarda(h, clave, calcula());
}

// The rows of the statement read under 'nombre' by operation item, null before the first ask;
// the reading of them; and the answer of one item among them (null when the item has no row).
struct FilasPorItem;
FilasPorItem* filasPorItem(const B1Holding& h, const QString& nombre);
FilasPorItem& leeFilasPorItem(const B1Holding& h, const QString& nombre, const std::function<void(core::Query&)>& abre);
const QVariantList* filaDelItem(const B1Holding& h, const FilasPorItem& filas, const QString& transaccion,
                                const QString& folio, double item);

// The answer for one operation item among the rows of a statement read once per run under 'nombre'
// ('abre' prepares, binds and runs it). The statement's first three columns are the item's
// transaction, folio and item number, the others the answer. Texts compare as the columns do
// (trailing blanks do not count); the first row of an item wins, so the statement orders them.
// Null when the item has no row.
template <class Abre>
const QVariantList* porItem(const B1Holding& h, const QString& nombre, Abre&& abre, const QString& transaccion,
                            const QString& folio, double item) {
    FilasPorItem* filas = filasPorItem(h, nombre);
    if (filas == nullptr) filas = &leeFilasPorItem(h, nombre, abre);
    return filaDelItem(h, *filas, transaccion, folio, item);
}

// The item's universal datum of the type valid at the process date (the latest from-date wins):
// its row (the value alone), null when none. The company's data of the type are read once per run.
const QVariantList* filaDatoUniversal(const B1Holding& h, const QString& empresaOmd, const QString& transaccion,
                                      const QString& folio, double item, const QString& tipo);
// The value of that row; empty when none.
QString datoUniversal(const B1Holding& h, const QString& empresaOmd, const QString& transaccion, const QString& folio,
                      double item, const QString& tipo);

// The node description of the element in the classification, asked once per run
// (Determina_Descripcion_nodo); false when the element has none.
bool descripcionNodo(const B1Holding& h, const QString& objeto, const QString& elemento, const QString& clasificacion,
                     QString& descripcion);

// The node of an element (the portfolio, or the ticker) in a classification, with the holding's
// portfolio's own description and type, asked once per run; false when it has none. 'objetos' is a
// list of quoted object codes; 'elementoRecortado' compares the element without trailing blanks.
struct NodoCartera {
    QString nodo;
    QString descripcionCartera;
    QString tipoCartera;
};
bool nodoClasificacion(const B1Holding& h, const QString& objetos, const QString& clasificacion,
                       const QString& elemento, NodoCartera& out, bool elementoRecortado = false);

// The country at the top of the geographic code of the identity's default address; empty when none.
QString paisIdentidad(const QString& identidad, TDateTime fecha);
// The same asked once per run and identity.
QString paisIdentidad(const B1Holding& h, const QString& identidad, TDateTime fecha);

// A credential as the regulator's files give it: the number on nine digits (false when it is not a
// number, 'numero' then holds what was read) and the check digit; asked once per credential text.
struct Rut {
    bool numerico = false;
    Credencial partes;
    QString texto;       // nine digits
    double valor = 0;    // their value
};
const Rut& rutDeCredencial(const B1Holding& h, const QString& credencial);

// What the regulator's equivalences give an instrument kind, asked once per run and kind: its
// code ("INSTRUM"), whether it asks for an ISIN ("PIDE-ISIN"), its deposit suffix ("OTRINVDEP")
// and ticker prefix ("NEMPNR") as another investment.
struct CodigosInstrumento {
    bool hayCodigo = false;
    QString codigo;
    bool pideIsin = false;
    bool hayDeposito = false;
    QString deposito;
    bool hayPrefijo = false;
    QString prefijo;
};
const CodigosInstrumento& codigosInstrumento(const B1Holding& h, const QString& instrumento);

// The instruments' equivalence of the process by issuer type, series, issuer and country
// (B1IdentityCaches::Busca_Equivalencia_Instrum_Mem at the process date), asked once per run and
// key; not found leaves 'codigo' untouched.
bool equivalenciaInstrumento(const B1Holding& h, const QString& proceso, const QString& instrumento,
                             const QString& tipoEmisor, const QString& serie, const QString& emisor,
                             const QString& pais, QString& codigo);

// The text with only the characters the regulator accepts (ValidaCaracteresCirculares), worked out
// once per run and text: for texts that repeat from holding to holding (the company, a custodian).
QString textoRegulador(const B1Holding& h, const QString& texto);

}  // namespace circular1835::identidades
