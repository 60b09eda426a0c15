// unity-build: separate (its file-local names repeat those of a file beside it)
#include "ifrs_notes/ContratosSwaps.h"

#include "caches/DM_FuncionesMemory.h"
#include "ifrs_notes/NoteCounterparty.h"
#include "ifrs_notes/NoteListing.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "reports/export/ExportValueText.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"

namespace ifrs_notes {

namespace {

const ListedNote& swapNote() {
    static const ListedNote note{
        QStringLiteral("CONTRATOS SWAPS"),
        {{3, " "},
         {3, "CONTRAPARTES DE LA OPERACION"},
         {8, "CARACTERISTICAS DE LA OPERACION"},
         {9, "INFORMACION DE VALORIZACION"}},
        {{"Objetivo del Contrato ", "OBJETIVO_CONTRATO", ListedCell::Text},
         {"Folio Operacion (1)", "FOLIO_OPERACION", ListedCell::Text},
         {"Item Operacion (2)", "ITEM_OPERACION", ListedCell::Item},
         {"Nombre (3)", "NOMBRE", ListedCell::Text},
         {"Nacionalidad (4)", "NACIONALIDAD", ListedCell::Text},
         {"Clasificacion de Riesgo (5)", "CLASIF_RIESGO", ListedCell::Text},
         {"Nominales Posicion Larga (6)", "NOMINALES_POSICION_LARGA", ListedCell::Number},
         {"Nominales Posicion Corta (7)", "NOMINALES_POSICION_CORTA", ListedCell::Number},
         {"Moneda Posicion Larga (8)", "MONEDA_POSICION_LARGA", ListedCell::Text},
         {"Moneda Posicion Corta (9)", "MONEDA_POSICION_CORTA", ListedCell::Text},
         {"Tipo Cambio Contrato (10)", "TIPO_CAMBIO_CONTRATO", ListedCell::Number},
         {"Tasa Posicion Larga (11)", "TASA_POSICION_LARGA", ListedCell::Text},
         {"Tasa Posicion Corta (12)", "TASA_POSICION_CORTA", ListedCell::Text},
         {"Fecha de la Operacion (13)", "FECHA_OPERACION", ListedCell::Date},
         {"Fecha de Vencimiento del Contrato (14)", "FECHA_VENCIMIENTO", ListedCell::Date},
         {"Valor de Mercado del Activo Objeto a la Fecha de la Informacion (15)", "ACTIVO_OBJETO",
          ListedCell::Number, true},
         {"Tipo Cambio Mercado (16)", "TIPO_CAMBIO_MDO", ListedCell::Number},
         {"Tasa Mercado Posicion Larga (17)", "TASA_MDO_POSICION_LARGA", ListedCell::Number},
         {"Tasa Mercado Posicion Corta (18)", "TASA_MDO_POSICION_CORTA", ListedCell::Number},
         {"Valor Presente Posicion Larga (19)", "VALOR_PTE_POSICION_LARGA", ListedCell::Number, true},
         {"Valor Presente Posicion Corta (20)", "VALOR_PTE_POSICION_CORTA", ListedCell::Number, true},
         {"Valor Razonable del Contrato Swap a la Fecha de Informacion (21)", "VALOR_RAZONABLE_CONTRATO",
          ListedCell::Number, true},
         {"Origen de la Informacion (22)", "ORIGEN_INFORMACION", ListedCell::Text}},
        QStringLiteral("YQ_TEMP_NOTA_8_2_8"),
        QStringLiteral("a.NOMBRE, a.OBJETIVO_CONTRATO, a.FOLIO_OPERACION, a.ITEM_OPERACION")};
    return note;
}

// The key columns of YQ_SUP_VALUAC in the order of the passes, with their argument's name.
const char* const kKeyColumns[] = {"PROCESO", "EMPRESA",     "CARTERA", "PAIS",
                                   "EMISOR",  "INSTRUMENTO", "SERIE",   "MOTIVO"};

// One letter per key column: a = the argument, + = the argument when not blank, e = blank or
// null, * = any; the country's X is the argument when some row names the country and any
// otherwise, its Y any when some row names it and blank otherwise.
const char* const kPasses[] = {"aaaXaa+a", "aaaYaa+a", "aaaYaa+e", "aaaYaaea", "aaaYaaee",
                               "aaaYaeea", "aaaYeaea", "aaaYee+e", "aaaYaeee", "aaaYeeea",
                               "aaaXeeee", "aaeXeaea", "eeeXeeee", "eeaXeeee"};

QString keyCondition(char rule, bool paisDefinido, const QString& column) {
    if (rule == 'X')
        rule = paisDefinido ? 'a' : '*';
    else if (rule == 'Y')
        rule = paisDefinido ? '*' : 'e';
    const QString col = QStringLiteral("a.") + column;
    const QString arg = QStringLiteral(":") + column.toLower();
    switch (rule) {
        case 'a':
            return QStringLiteral(" AND %1 = %2").arg(col, arg);
        case '+':
            return QStringLiteral(" AND %1 = %2 AND %1 <> ''").arg(col, arg);
        case 'e':
            return QStringLiteral(" AND (%1 = '' OR %1 IS NULL)").arg(col);
        default:
            return {};
    }
}

struct Leg {
    QString emisor, instrumento, serie, moneda, motivo;
    double tasaCompra = 0, tasaEmision = 0, nominal = 0, valorCpa = 0, valorMdo = 0;
};

struct Swap {
    QString empresa, cartera, transaccion, folio, contraparte, monedaPacto, bolsa, nombre;
    TDateTime fechaPago = 0, fechaVcto = 0;
    double invertidoUM = 0;
};

class Computation : CounterpartyPlacement {
  public:
    Computation(const NoteRun& run, const QString& origen) : CounterpartyPlacement(run), origen_(origen) {
        nacional_ = DM_Comun().moneda_nacional().trimmed();
    }

    void execute() {
        const std::vector<Swap> swaps = select();
        core::Query insert = preparedQuery(QStringLiteral(
            "INSERT INTO YQ_TEMP_NOTA_8_2_8 (EMPRESA, CARTERA, FECHA_PROCESO, OBJETIVO_CONTRATO, "
            "TIPO_OPERACION,"
            " FOLIO_OPERACION, ITEM_OPERACION, NOMBRE, NACIONALIDAD, CLASIF_RIESGO, NOMINALES_POSICION_LARGA,"
            " NOMINALES_POSICION_CORTA, MONEDA_POSICION_LARGA, MONEDA_POSICION_CORTA, TIPO_CAMBIO_CONTRATO,"
            " TASA_POSICION_LARGA, TASA_POSICION_CORTA, FECHA_OPERACION, FECHA_VENCIMIENTO, ACTIVO_OBJETO,"
            " TIPO_CAMBIO_MDO, TASA_MDO_POSICION_LARGA, TASA_MDO_POSICION_CORTA, VALOR_PTE_POSICION_LARGA,"
            " VALOR_PTE_POSICION_CORTA, VALOR_RAZONABLE_CONTRATO, ORIGEN_INFORMACION) VALUES (:empresa, "
            ":cartera,"
            " :fecha, :objetivo, :tipo, :folio, 1, :nombre, :nacionalidad, :clasif, :nom_larga, :nom_corta,"
            " :mon_larga, :mon_corta, :tc_contrato, :tasa_larga, :tasa_corta, :fecha_ope, :fecha_vcto, "
            ":activo,"
            " :tc_mdo, :tmdo_larga, :tmdo_corta, :vp_larga, :vp_corta, :razonable, :origen)"));
        placeEach(swaps, [&](const Swap& s) { place(s, insert); });
    }

  private:
    // Only the user's company: the note's rows of another would never be shown nor replaced.
    std::vector<Swap> select() const {
        core::Query q = preparedQuery(
            QStringLiteral(
                "SELECT a.Empresa, a.Cartera, a.Transaccion, a.Folio_Interno, a.Contraparte, a.Moneda_Pacto,"
                " a.Codigo_Bolsa, b.Nombre_Fanta_Mat, a.Fecha_De_Pago, a.Fecha_Vcto_Pacto, "
                "a.Valor_Invertido_UM"
                " FROM YQ_TRA_OMD a, YQ_SYS_IDENTIDAD b, YQ_RES_MERCADO c"
                " WHERE a.Transaccion IN (SELECT d.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC d"
                " WHERE d.Codigo_Transaccion = a.Transaccion AND d.Implicancia = 'DERIVADO')"
                " AND b.Codigo_Identidad = a.Contraparte AND a.Empresa = :empresa AND a.Cartera IN ") +
            carteras_.sql +
            QStringLiteral(
                " AND c.Fecha_Cierre = :fecha AND c.Folio_Interno = a.Folio_Interno AND c.Item_Omd = 1"
                " AND c.Transaccion = a.Transaccion AND c.Empresa = a.Empresa"));
        q.bind(QStringLiteral(":empresa"), run_.company);
        q.bindDate(QStringLiteral(":fecha"), run_.closing);
        bindPortfolios(q);
        q.exec();
        std::vector<Swap> swaps;
        while (q.next()) {
            Swap s;
            s.empresa = q.asString(0).trimmed();
            s.cartera = q.asString(1).trimmed();
            s.transaccion = q.asString(2).trimmed();
            s.folio = q.asString(3).trimmed();
            s.contraparte = q.asString(4).trimmed();
            s.monedaPacto = q.asString(5).trimmed();
            s.bolsa = q.asString(6).trimmed();
            s.nombre = q.asString(7).trimmed();
            s.fechaPago = q.asDate(8);
            s.fechaVcto = q.asDate(9);
            s.invertidoUM = q.asDouble(10);
            swaps.push_back(s);
        }
        return swaps;
    }

    // A leg the valuation does not hold keeps empty texts and zero amounts.
    Leg leg(const Swap& s, int item) const {
        core::Query q = preparedQuery(QStringLiteral(
            "SELECT a.Emisor, a.Instrumento, a.Serie, a.Moneda_Instrum, a.Motivo_Inv, a.Tasa_Compra,"
            " a.Tasa_Emision, a.Valor_Nominal, a.Valor_Pte_MC_Cpa, a.Valor_Pte_MC_Mdo FROM YQ_RES_MERCADO a"
            " WHERE a.Fecha_Cierre = :fecha AND a.Folio_Interno = :folio AND a.Item_Omd = :item"
            " AND a.Transaccion = :transaccion AND a.Empresa = :empresa"));
        q.bindDate(QStringLiteral(":fecha"), run_.closing);
        q.bind(QStringLiteral(":folio"), s.folio);
        q.bind(QStringLiteral(":item"), item);
        q.bind(QStringLiteral(":transaccion"), s.transaccion);
        q.bind(QStringLiteral(":empresa"), s.empresa);
        q.exec();
        Leg l;
        if (!q.next())
            return l;
        l.emisor = q.asString(0).trimmed();
        l.instrumento = q.asString(1).trimmed();
        l.serie = q.asString(2).trimmed();
        l.moneda = q.asString(3).trimmed();
        l.motivo = q.asString(4).trimmed();
        l.tasaCompra = q.asDouble(5);
        l.tasaEmision = q.asDouble(6);
        l.nominal = q.asDouble(7);
        l.valorCpa = q.asDouble(8);
        l.valorMdo = q.asDouble(9);
        return l;
    }

    // A fixed rate is written out; a floating leg names its rate type.
    static QString tasa(const Leg& l) {
        if (l.tasaEmision != 0)
            return QStringLiteral("FIJA ") +
                   reports::GeneralFloatText(l.tasaEmision, reports::SessionDecimalSeparator());
        core::Query q = preparedQuery(QStringLiteral(
            "SELECT DISTINCT a.Tipo_Tasa FROM YQ_FIN_DEF_DESFLOT a WHERE a.Codigo_Identidad = :emisor"
            " AND a.Codigo_Instrumento = :instrumento AND a.Serie = :serie"));
        q.bind(QStringLiteral(":emisor"), l.emisor);
        q.bind(QStringLiteral(":instrumento"), l.instrumento);
        q.bind(QStringLiteral(":serie"), l.serie);
        q.exec();
        return q.next() ? q.asString(0).trimmed() : QString();
    }

    std::optional<double> valorNacional(const QString& moneda, TDateTime fecha) const {
        double valor = 0;
        bool found = false;
        DM_Leer_Valor_Cambio().leer_valor_cambio2(moneda, nacional_, QStringLiteral("BC"), fecha, valor,
                                                  found);
        if (!found) {
            run_.error(QStringLiteral("Cálculo Swap"),
                       QStringLiteral("No se encontró valor de cambio de ") + moneda + QStringLiteral(" a ") +
                           nacional_ + QStringLiteral(". Con fecha : ") + core::DateToStr(run_.closing));
            return std::nullopt;
        }
        return valor;
    }

    void place(const Swap& s, core::Query& insert) {
        const std::optional<QString> tipo = tipoOperacion(s.transaccion);
        if (!tipo)
            return;
        const std::optional<QString> nacion =
            nacionalidad(s.contraparte, QStringLiteral("  Folio :") + s.folio);
        if (!nacion)
            return;
        const QString riesgo = clasificacion(s.contraparte, QString());
        if (!grupoCartera(s.empresa, s.cartera))
            return;
        const Leg corta = leg(s, 1);
        const Leg larga = leg(s, 2);
        const QString objetivo =
            equivalencia(QStringLiteral("OBJETIVO"), larga.motivo).value_or(larga.motivo);
        const QString tasaLarga = tasa(larga);
        const QString tasaCorta = tasa(corta);
        const std::optional<QString> monedaLarga = monedaSupervisor(larga.moneda);
        if (!monedaLarga)
            return;
        const std::optional<QString> monedaCorta = monedaSupervisor(corta.moneda);
        if (!monedaCorta)
            return;
        const std::optional<double> a = valorNacional(larga.moneda, s.fechaPago);
        if (!a)
            return;
        const std::optional<double> b = valorNacional(s.monedaPacto, s.fechaPago);
        if (!b)
            return;
        const std::optional<double> c = valorNacional(larga.moneda, run_.closing);
        if (!c)
            return;
        const std::optional<double> d = valorNacional(s.monedaPacto, run_.closing);
        if (!d)
            return;
        const bool pasivo =
            DM_FuncionesMemory().transaccion_implica_Mem(s.transaccion, QStringLiteral("PASIVO"));
        const QString pais = DM_Variables_Menu().sPais_Usuario;
        const bool mercadoCorta =
            Tipo_Valuacion(QStringLiteral("SVS"), s.empresa, s.cartera, pais, corta.emisor, corta.instrumento,
                           corta.serie, s.bolsa, run_.closing) == QLatin1String("MERCADO");
        const bool mercadoLarga =
            Tipo_Valuacion(QStringLiteral("SVS"), s.empresa, s.cartera, pais, larga.emisor, larga.instrumento,
                           larga.serie, s.bolsa, run_.closing) == QLatin1String("MERCADO");

        insert.bind(QStringLiteral(":empresa"), s.empresa);
        insert.bind(QStringLiteral(":cartera"), s.cartera);
        insert.bindDate(QStringLiteral(":fecha"), run_.closing);
        insert.bind(QStringLiteral(":objetivo"), objetivo);
        insert.bind(QStringLiteral(":tipo"), *tipo);
        insert.bind(QStringLiteral(":folio"), s.folio);
        insert.bind(QStringLiteral(":nombre"), s.nombre);
        insert.bind(QStringLiteral(":nacionalidad"), *nacion);
        insert.bind(QStringLiteral(":clasif"), riesgo);
        insert.bind(QStringLiteral(":nom_larga"), larga.nominal);
        insert.bind(QStringLiteral(":nom_corta"), corta.nominal);
        insert.bind(QStringLiteral(":mon_larga"), *monedaLarga);
        insert.bind(QStringLiteral(":mon_corta"), *monedaCorta);
        insert.bind(QStringLiteral(":tc_contrato"), swapExchangeRate(pasivo, *a, *b));
        insert.bind(QStringLiteral(":tasa_larga"), tasaLarga);
        insert.bind(QStringLiteral(":tasa_corta"), tasaCorta);
        insert.bindDate(QStringLiteral(":fecha_ope"), s.fechaPago);
        insert.bindDate(QStringLiteral(":fecha_vcto"), s.fechaVcto);
        insert.bind(QStringLiteral(":activo"), s.invertidoUM * *d);
        insert.bind(QStringLiteral(":tc_mdo"), swapExchangeRate(pasivo, *c, *d));
        insert.bind(QStringLiteral(":tmdo_larga"), larga.tasaCompra);
        insert.bind(QStringLiteral(":tmdo_corta"), corta.tasaCompra);
        insert.bind(QStringLiteral(":vp_larga"), mercadoLarga ? larga.valorMdo : larga.valorCpa);
        insert.bind(QStringLiteral(":vp_corta"), mercadoCorta ? corta.valorMdo : corta.valorCpa);
        insert.bind(QStringLiteral(":razonable"), larga.valorCpa - corta.valorCpa);
        insert.bind(QStringLiteral(":origen"), origen_);
        insert.exec();
    }

    QString origen_;
    QString nacional_;
};

}  // namespace

QString Tipo_Valuacion(const QString& sProceso, const QString& sEmpresa, const QString& sCartera,
                       const QString& sPais, const QString& sEmisor, const QString& sInstrumento,
                       const QString& sSerie, const QString& sMotivo, TDateTime dFecha) {
    core::Query country =
        preparedQuery(QStringLiteral("SELECT COUNT(*) FROM YQ_SUP_VALUAC WHERE PAIS = :pais"));
    country.bind(QStringLiteral(":pais"), sPais);
    country.exec();
    const bool paisDefinido = country.next() && country.asInt(0) > 0;
    const QString args[] = {sProceso, sEmpresa, sCartera, sPais, sEmisor, sInstrumento, sSerie, sMotivo};
    // The rows of a key whose start is the latest in force at the date; a null key never matches.
    const QString inForce = QStringLiteral(
        " AND a.FECHA_DESDE = (SELECT MAX(c.FECHA_DESDE) FROM YQ_SUP_VALUAC c WHERE c.PROCESO = a.PROCESO"
        " AND c.EMPRESA = a.EMPRESA AND c.CARTERA = a.CARTERA AND c.EMISOR = a.EMISOR"
        " AND c.INSTRUMENTO = a.INSTRUMENTO AND c.SERIE = a.SERIE AND (c.PAIS = a.PAIS OR c.PAIS IS NULL)"
        " AND (c.MOTIVO = a.MOTIVO OR c.MOTIVO IS NULL) AND c.FECHA_DESDE <= :desde"
        " AND (c.FECHA_HASTA >= :hasta OR c.FECHA_HASTA IS NULL))");
    for (const char* pass : kPasses) {
        QString where;
        std::vector<int> bound;
        for (int k = 0; k < 8; ++k) {
            const QString condition =
                keyCondition(pass[k], paisDefinido, QString::fromLatin1(kKeyColumns[k]));
            if (condition.contains(QLatin1Char(':')))
                bound.push_back(k);
            where += condition;
        }
        core::Query q = preparedQuery(
            QStringLiteral("SELECT a.VALORIZACION FROM YQ_SUP_VALUAC a WHERE 1 = 1") + where + inForce);
        for (int k : bound)
            q.bind(QStringLiteral(":") + QString::fromLatin1(kKeyColumns[k]).toLower(), args[k]);
        q.bindDate(QStringLiteral(":desde"), dFecha);
        q.bindDate(QStringLiteral(":hasta"), dFecha);
        q.exec();
        if (q.next() && !q.isNull(0))
            return q.asString(0).trimmed();
    }
    return {};
}

double swapExchangeRate(bool pasivo, double largo, double pacto) {
    if (pasivo)
        return largo != 0 ? pacto / largo : pacto;
    return pacto != 0 ? largo / pacto : largo;
}

void deleteContratosSwapsRows(const NoteRun& run) {
    deleteListedRows(swapNote(), run);
}

void Valida_Contratos_Swaps(const NoteRun& run, const QString& origen) {
    Computation(run, origen).execute();
}

bool writeContratosSwapsWorkbook(const QString& path, const NoteRun& run, bool& found, QString* error) {
    double activo = 0, larga = 0, corta = 0, razonable = 0;
    return writeListedNote(
        path, swapNote(), run, found, error,
        [&](NoteSheet&, const core::Query& row) {
            activo += row.asDouble(15);
            larga += row.asDouble(19);
            corta += row.asDouble(20);
            razonable += row.asDouble(21);
        },
        [&](NoteSheet& sheet) {
            writeTotalLine(sheet, {{15},
                                   {0, activo, true},
                                   {3},
                                   {0, larga, true},
                                   {0, corta, true},
                                   {0, razonable, true},
                                   {0}});
        });
}

}  // namespace ifrs_notes
