// unity-build: separate (its file-local names repeat those of a file beside it)
#include "ifrs_notes/ContratosForward.h"

#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "ifrs_notes/NoteCounterparty.h"
#include "ifrs_notes/NoteListing.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/lookups/DM_Carteras.h"
#include "valuation/entry/RepoForward.h"

namespace ifrs_notes {

namespace {

const ListedNote& forwardNote() {
    static const ListedNote note{
        QStringLiteral("CONTRATOS DE FORWARDS"),
        {{4, " "},
         {3, "CONTRAPARTES DE LA OPERACION"},
         {6, "CARACTERISTICAS DE LA OPERACION"},
         {6, "INFORMACION DE VALORIZACION"}},
        {{"Objetivo del Contrato ", "OBJETIVO_CONTRATO", ListedCell::Text},
         {"Tipo de Operacion", "TIPO_OPERACION", ListedCell::Text},
         {"Folio Operacion (1)", "FOLIO_OPERACION", ListedCell::Text},
         {"Item Operacion (2)", "ITEM_OPERACION", ListedCell::Item},
         {"Nombre (3)", "NOMBRE", ListedCell::Text},
         {"Nacionalidad (4)", "NACIONALIDAD", ListedCell::Text},
         {"Clasificacion de Riesgo (5)", "CLASIF_RIESGO", ListedCell::Text},
         {"Activo Objeto (6)", "ACTIVO_OBJETO", ListedCell::Text},
         {"Nominales (7)", "NOMINALES", ListedCell::Number},
         {"Moneda (8)", "MONEDA", ListedCell::Text},
         {"Precio Forward (9)", "PRECIO_FORWARD_CON", ListedCell::Number},
         {"Fecha de la Operacion (10)", "FECHA_OPERACION", ListedCell::Date},
         {"Fecha de Vencimiento del Contrato (11)", "FECHA_VENCIMIENTO", ListedCell::Date},
         {"Valor de Mercado del Activo Objeto a la Fecha de la Informacion (12)", "VALOR_MERCADO_ACTIVO",
          ListedCell::Number, true},
         {"Precio Spot a la Fecha de Informacion (13)", "PRECIO_SPOT_ACTIVO", ListedCell::Number},
         {"Precio Forward Cotizado en Mercado a la Fecha de Informacion (14)", "PRECIO_FORWARD_MER",
          ListedCell::Number},
         {"Tasa de Descuento de Flujos (15)", "TASA_DESCUENTO", ListedCell::Number},
         {"Valor Razonable del Contrato Forward a la Fecha de Informacion (16)", "VALOR_RAZONABLE",
          ListedCell::Number, true},
         {"Origen de la Informacion (17)", "ORIGEN_INFORMACION", ListedCell::Text}},
        QStringLiteral("YQ_TEMP_NOTA_8_2_6"),
        QStringLiteral("a.TIPO_OPERACION, a.FOLIO_OPERACION, a.ITEM_OPERACION")};
    return note;
}

// One contract as the selection gives it.
struct Contract {
    QString empresa, cartera, transaccion, folio, motivo, clasif, instrumento, tipoValuacion, origen;
    QString nombre, contraparte, monedaOrigen, monedaConversion;
    double item = 0, tasaMercado = 0, valorPteMdo = 0, monto = 0, tipoCambioFwd = 0;
    TDateTime fechaOperacion = 0, fechaVcto = 0;
};

class Computation : CounterpartyPlacement {
  public:
    explicit Computation(const NoteRun& run) : CounterpartyPlacement(run) {}

    void execute() {
        const std::vector<Contract> contracts = select();
        core::Query insert = preparedQuery(QStringLiteral(
            "INSERT INTO YQ_TEMP_NOTA_8_2_6 (EMPRESA, CARTERA, FECHA_PROCESO, OBJETIVO_CONTRATO, "
            "TIPO_OPERACION,"
            " FOLIO_OPERACION, ITEM_OPERACION, NOMBRE, NACIONALIDAD, CLASIF_RIESGO, ACTIVO_OBJETO, NOMINALES,"
            " MONEDA, PRECIO_FORWARD_CON, FECHA_OPERACION, FECHA_VENCIMIENTO, VALOR_MERCADO_ACTIVO,"
            " PRECIO_SPOT_ACTIVO, PRECIO_FORWARD_MER, TASA_DESCUENTO, VALOR_RAZONABLE, ORIGEN_INFORMACION)"
            " VALUES (:empresa, :cartera, :fecha, :objetivo, :tipo, :folio, :item, :nombre, :nacionalidad,"
            " :clasif, :activo, :nominales, :moneda, :precio_con, :fecha_ope, :fecha_vcto, :valor_mercado,"
            " :spot, :precio_mer, :tasa, :valor_razonable, :origen)"));
        placeEach(contracts, [&](const Contract& c) { place(c, insert); });
    }

  private:
    std::vector<Contract> select() const {
        const core::InList first = core::makeInList(QStringLiteral("cartera"), run_.portfolios);
        const core::InList second = core::makeInList(QStringLiteral("carterab"), run_.portfolios);
        // The contracts valued on a curve live in a table of their own, with the same columns.
        const auto half = [](const QString& table, const QString& n, const QString& carteras) {
            return QStringLiteral(
                       "SELECT c.Empresa, c.Cartera, c.Transaccion, c.Folio_Interno, c.Item_Omd, "
                       "c.Motivo_Inv,"
                       " c.Clasif_Riesgo, c.Fecha_Operacion, c.Fecha_Vcto, c.Instrumento, c.Tipo_Valuac_Mdo,"
                       " c.Origen_Mdo, c.Tasa_Mercado_Mdo, c.Valor_Pte_MC_Mdo, b.Nombre_Fanta_Mat, "
                       "a.Contraparte,"
                       " a.Moneda_Origen, a.Moneda_Conversion, a.Monto_Ope_UM, a.Tipo_Cambio_Fwd FROM ") +
                   table +
                   QStringLiteral(
                       " a, YQ_RES_MERCADO c, YQ_SYS_IDENTIDAD b WHERE c.Fecha_Cierre = :fecha%1"
                       " AND a.Transaccion IN (SELECT d.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC d"
                       " WHERE d.Codigo_Transaccion = a.Transaccion AND d.Implicancia = 'FORWARD')"
                       " AND a.Empresa = :empresa%1 AND c.Folio_Interno = a.Folio_Interno"
                       " AND c.Transaccion = a.Transaccion AND c.Empresa = a.Empresa AND c.Item_Omd = 1"
                       " AND b.Codigo_Identidad = a.Contraparte AND a.Cartera IN ")
                       .arg(n) +
                   carteras;
        };
        core::Query q = preparedQuery(
            half(QStringLiteral("YQ_TRA_FWD"), QStringLiteral("a"), first.sql) + QStringLiteral(" UNION ") +
            half(QStringLiteral("YQ_TRA_FWD_CURVA"), QStringLiteral("b"), second.sql));
        for (const QString& n : {QStringLiteral("a"), QStringLiteral("b")}) {
            q.bindDate(QStringLiteral(":fecha") + n, run_.closing);
            q.bind(QStringLiteral(":empresa") + n, run_.company);
        }
        q.bindAll(first.params);
        q.bindAll(second.params);
        q.exec();
        std::vector<Contract> contracts;
        while (q.next()) {
            Contract c;
            c.empresa = q.asString(0).trimmed();
            c.cartera = q.asString(1).trimmed();
            c.transaccion = q.asString(2).trimmed();
            c.folio = q.asString(3).trimmed();
            c.item = q.asDouble(4);
            c.motivo = q.asString(5).trimmed();
            c.clasif = q.asString(6);
            c.fechaOperacion = q.asDate(7);
            c.fechaVcto = q.asDate(8);
            c.instrumento = q.asString(9).trimmed();
            c.tipoValuacion = q.asString(10).trimmed();
            c.origen = q.asString(11).trimmed();
            c.tasaMercado = q.asDouble(12);
            c.valorPteMdo = q.asDouble(13);
            c.nombre = q.asString(14).trimmed();
            c.contraparte = q.asString(15).trimmed();
            c.monedaOrigen = q.asString(16).trimmed();
            c.monedaConversion = q.asString(17).trimmed();
            c.monto = q.asDouble(18);
            c.tipoCambioFwd = q.asDouble(19);
            contracts.push_back(c);
        }
        return contracts;
    }

    void place(const Contract& c, core::Query& insert) {
        QString descripcion, identidad, monedaCartera, prorrateo;
        bool known = false;
        DM_Carteras().Leer_Cartera(run_.company, c.cartera, descripcion, identidad, monedaCartera, prorrateo,
                                   known);
        monedaCartera = known ? monedaCartera.trimmed() : QString();

        const std::optional<QString> tipo = tipoOperacion(c.transaccion);
        if (!tipo)
            return;
        const std::optional<QString> nacion =
            nacionalidad(c.contraparte, QStringLiteral("  Folio :") + c.folio + QStringLiteral(" Item ;") +
                                            QString::number(c.item));
        if (!nacion)
            return;
        const QString riesgo = clasificacion(c.contraparte, c.clasif);
        if (!grupoCartera(c.empresa, c.cartera))
            return;
        const std::optional<QString> moneda = monedaSupervisor(c.monedaConversion);
        if (!moneda)
            return;
        double spot = 0;
        bool found = false;
        DM_Leer_Valor_Cambio().leer_valor_cambio2(c.monedaOrigen, monedaCartera, QStringLiteral("BC"),
                                                  run_.closing, spot, found);
        if (!found) {
            run_.error(QStringLiteral("Cálculo Forward"),
                       QStringLiteral("No se encontró valor de cambio de ") + c.monedaOrigen +
                           QStringLiteral(" a ") + c.monedaConversion + QStringLiteral(". Con fecha : ") +
                           core::DateToStr(run_.closing));
            return;
        }
        double tipoCambio = 0, puntos = 0, precioMercado = 0, valorMercado = 0;
        QString modulo, mensaje;
        bool ok = false;
        Funciones_Valorizacion::Calculo_Forward(
            c.instrumento, c.tipoValuacion, c.monto, c.monedaOrigen, monedaCartera, run_.closing, c.fechaVcto,
            c.origen, tipoCambio, puntos, precioMercado, valorMercado, modulo, mensaje, ok);
        if (!ok) {
            run_.error(modulo, mensaje);
            return;
        }
        insert.bind(QStringLiteral(":empresa"), c.empresa);
        insert.bind(QStringLiteral(":cartera"), c.cartera);
        insert.bindDate(QStringLiteral(":fecha"), run_.closing);
        insert.bind(QStringLiteral(":objetivo"), c.motivo);
        insert.bind(QStringLiteral(":tipo"), *tipo);
        insert.bind(QStringLiteral(":folio"), c.folio);
        insert.bind(QStringLiteral(":item"), c.item);
        insert.bind(QStringLiteral(":nombre"), c.nombre);
        insert.bind(QStringLiteral(":nacionalidad"), *nacion);
        insert.bind(QStringLiteral(":clasif"), riesgo);
        insert.bind(QStringLiteral(":activo"), c.monedaOrigen);
        insert.bind(QStringLiteral(":nominales"), c.monto);
        insert.bind(QStringLiteral(":moneda"), *moneda);
        insert.bind(QStringLiteral(":precio_con"), c.tipoCambioFwd);
        insert.bindDate(QStringLiteral(":fecha_ope"), c.fechaOperacion);
        insert.bindDate(QStringLiteral(":fecha_vcto"), c.fechaVcto);
        insert.bind(QStringLiteral(":valor_mercado"), valorMercado);
        insert.bind(QStringLiteral(":spot"), spot);
        insert.bind(QStringLiteral(":precio_mer"), precioMercado);
        insert.bind(QStringLiteral(":tasa"), c.tasaMercado);
        insert.bind(QStringLiteral(":valor_razonable"), std::abs(c.valorPteMdo));
        insert.bind(QStringLiteral(":origen"), c.origen);
        insert.exec();
    }
};

}  // namespace

void deleteContratosForwardRows(const NoteRun& run) {
    deleteListedRows(forwardNote(), run);
}

void Valida_Contratos_Forward(const NoteRun& run) {
    Computation(run).execute();
}

bool writeContratosForwardWorkbook(const QString& path, const NoteRun& run, bool& found, QString* error) {
    double nominales = 0, mercado = 0, razonable = 0;
    QString grupo;
    bool first = true;
    const ListedLines total = [&](NoteSheet& sheet) {
        writeTotalLine(sheet, {{1},
                               {0, 0, false, QStringLiteral("TOTAL")},
                               {6},
                               {0, nominales, true},
                               {4},
                               {0, mercado, true},
                               {3},
                               {0, razonable, true},
                               {0}});
        nominales = mercado = razonable = 0;
    };
    return writeListedNote(
        path, forwardNote(), run, found, error,
        [&](NoteSheet& sheet, const core::Query& row) {
            const QString tipo = row.asString(1).trimmed();
            if (!first && tipo != grupo) {
                total(sheet);
                sheet.row();  // a blank row before the next kind
            }
            first = false;
            grupo = tipo;
            nominales += row.asDouble(8);
            mercado += row.asDouble(13);
            razonable += row.asDouble(17);
        },
        total);
}

}  // namespace ifrs_notes
