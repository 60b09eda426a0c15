#pragma once
// What the identity and code phases of a B1 holding share: reading the position row, the
// regulator's equivalences of process "SVS-1835", credentials and the holding's error rows.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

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
QString texto(const B1Holding& h, B1Pos columna);
double numero(const B1Holding& h, B1Pos columna);
TDateTime fecha(const B1Holding& h, B1Pos columna);

// The holding's operation item as the error texts show it.
QString folio(const B1Holding& h);
QString item(const B1Holding& h);
QString empresa(const B1Holding& h);  // the holding's company, else the user's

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

// An answer that holds for the whole run (reference data the run does not write): 'calcula' runs
// on the first ask of this key only. The key names the look-up and its arguments.
QVariantList recuerda(const B1Holding& h, const QStringList& clave, const std::function<QVariantList()>& calcula);

// The answer for one operation item among the rows of a statement read once per run under 'nombre'
// ('abre' prepares, binds and runs it). The statement's first three columns are the item's
// transaction, folio and item number, the others the answer. Texts compare as the columns do
// (trailing blanks do not count); the first row of an item wins, so the statement orders them.
// Null when the item has no row.
const QVariantList* porItem(const B1Holding& h, const QString& nombre, const std::function<void(core::Query&)>& abre,
                            const QString& transaccion, const QString& folio, double item);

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

}  // namespace circular1835::identidades
