// unity-build: separate (its file-local names repeat those of a file beside it)
#include "ifrs_notes/CompromisoInstrum.h"

#include <set>

#include "caches/DM_FuncionesMemory.h"
#include "ifrs_notes/NotePositions.h"
#include "ifrs_notes/NoteWorkbook.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/lookups/DM_Identidad_Direccion.h"

namespace ifrs_notes {

namespace {

const QString kModulo = QStringLiteral("Generación de Archivo Excel Nota 9.2");

struct Item {
    QString cartera, folio, transaccion, nemotecnico, instrumento, emisor, serie, moneda, contraparte;
    QString monedaOperacion, monedaPacto;
    double item = 0, nominal = 0, pteUmCpa = 0, pteMcMdo = 0, pteMcCpa = 0, invertidoItemMc = 0,
           invertidoMc = 0, invertidoUm = 0, pactadoUm = 0, tasaPacto = 0;
    TDateTime fechaOperacion = 0, vctoPacto = 0;
};

class Computation : PositionPlacement {
  public:
    explicit Computation(const NoteRun& run) : PositionPlacement(run, QString()) {
        moneda_ = DM_Comun().moneda_nacional();
    }

    void execute() {
        identidades_.Carga_Tipo_Emisor_Mem(run_.closing);
        const std::vector<Item> items = select();
        core::Query insert = preparedQuery(QStringLiteral(
            "INSERT INTO YQ_COMPROMISO_INSTRUM (Fecha_Cierre, Empresa, Cartera, Folio_Interno, Item_Omd, "
            "Transaccion,"
            " Contraparte, Pais, Nemotecnico, Instrumento, Instrumento_Equiv, Emisor, Serie, Valor_Nominal,"
            " Valor_Inicial, Valor_Pactado, Moneda_Instrum, Tasa_Pacto, Fecha_Operacion, Fecha_Vcto,"
            " Interes_Devengado, Valor_Mercado_Fec_Inf, Valorizacion_Fecha_Cierre) VALUES (:fecha, :empresa,"
            " :cartera, :folio, :item, :transaccion, :contraparte, :pais, :nemotecnico, :instrumento, :equiv,"
            " :emisor, :serie, :nominal, :inicial, :pactado, :moneda, :tasa, :fecha_ope, :fecha_vcto, "
            ":interes,"
            " :mercado, :valorizacion)"));
        placeEach(items, [&](const Item& i) {
            run_.progress->setText(QStringLiteral("Obteniendo Datos, Folio Interno ") + i.folio);
            place(i, insert);
        });
    }

  private:
    std::vector<Item> select() const {
        core::Query q = preparedQuery(
            QStringLiteral(
                "SELECT c.Cartera, c.Folio_Interno, c.Item_Omd, c.Transaccion, c.Nemotecnico, c.Instrumento, "
                "c.Emisor,"
                " c.Serie, c.Moneda_Instrum, c.Valor_Nominal, c.Valor_Pte_UM_Cpa, c.Valor_Pte_MC_Mdo,"
                " c.Valor_Pte_MC_Cpa, c.Fecha_Operacion, b.Valor_Invertido_MC, a.Valor_Invertido_MC,"
                " a.Valor_Invertido_UM, b.Valor_Pactado_UM, a.Contraparte, a.Moneda_Operacion, "
                "a.Moneda_Pacto,"
                " a.Tasa_Pacto, a.Fecha_Vcto_Pacto FROM YQ_TRA_OMD a, YQ_TRA_OMD_DET_RF b, YQ_RES_MERCADO c"
                " WHERE c.Fecha_Cierre = :fecha AND c.Empresa = :empresa AND c.Cartera IN ") +
            carteras_.sql +
            QStringLiteral(" AND b.Folio_Interno = c.Folio_Interno AND b.Item_Omd = c.Item_Omd AND "
                           "b.Transaccion = c.Transaccion"
                           " AND b.Empresa = c.Empresa AND a.Transaccion IN (SELECT i.Codigo_Transaccion "
                           "FROM YQ_SYS_TRAN_IMPLIC i"
                           " WHERE i.Implicancia = 'PACTO') AND a.Folio_Interno = b.Folio_Interno"
                           " AND a.Transaccion = b.Transaccion AND a.Empresa = b.Empresa"));
        q.bindDate(QStringLiteral(":fecha"), run_.closing);
        q.bind(QStringLiteral(":empresa"), run_.company);
        bindPortfolios(q);
        q.exec();
        std::vector<Item> items;
        while (q.next()) {
            Item i;
            i.cartera = q.asString(0).trimmed();
            i.folio = q.asString(1).trimmed();
            i.item = q.asDouble(2);
            i.transaccion = q.asString(3).trimmed();
            i.nemotecnico = q.asString(4).trimmed();
            i.instrumento = q.asString(5).trimmed();
            i.emisor = q.asString(6).trimmed();
            i.serie = q.asString(7).trimmed();
            i.moneda = q.asString(8).trimmed();
            i.nominal = q.asDouble(9);
            i.pteUmCpa = q.asDouble(10);
            i.pteMcMdo = q.asDouble(11);
            i.pteMcCpa = q.asDouble(12);
            i.fechaOperacion = q.asDate(13);
            i.invertidoItemMc = q.asDouble(14);
            i.invertidoMc = q.asDouble(15);
            i.invertidoUm = q.asDouble(16);
            i.pactadoUm = q.asDouble(17);
            i.contraparte = q.asString(18).trimmed();
            i.monedaOperacion = q.asString(19).trimmed();
            i.monedaPacto = q.asString(20).trimmed();
            i.tasaPacto = q.asDouble(21);
            i.vctoPacto = q.asDate(22);
            items.push_back(i);
        }
        return items;
    }

    void place(const Item& i, core::Query& insert) {
        // The item's share, by its invested amount in pesos, of the operation's invested amount.
        if (i.invertidoMc == 0) {
            run_.error(kModulo, QStringLiteral("Operación sin monto invertido, Folio Interno ") + i.folio);
            return;
        }
        const double inicial = i.invertidoItemMc / i.invertidoMc * i.invertidoUm;
        double interes = 0;
        QString titulo, mensaje;
        bool ok = false;
        DM_Leer_Valor_Cambio().conversion_unidad_mon(i.monedaPacto, i.monedaOperacion, QStringLiteral("BC"),
                                                     run_.closing, i.pteUmCpa - inicial, interes, titulo,
                                                     mensaje, ok);
        if (!ok) {
            run_.error(titulo, mensaje);
            return;
        }
        const QString pais = paisEmisor(i.contraparte).trimmed();
        const QString equiv =
            equivalente(i.instrumento, tipoEmisor(i.emisor), paisEmisor(i.emisor), i.emisor, i.serie);
        insert.bindDate(QStringLiteral(":fecha"), run_.closing);
        insert.bind(QStringLiteral(":empresa"), run_.company);
        insert.bind(QStringLiteral(":cartera"), i.cartera);
        insert.bind(QStringLiteral(":folio"), i.folio);
        insert.bind(QStringLiteral(":item"), i.item);
        insert.bind(QStringLiteral(":transaccion"), i.transaccion);
        insert.bind(QStringLiteral(":contraparte"), i.contraparte);
        insert.bind(QStringLiteral(":pais"), pais);
        insert.bind(QStringLiteral(":nemotecnico"), i.nemotecnico);
        insert.bind(QStringLiteral(":instrumento"), i.instrumento);
        insert.bind(QStringLiteral(":equiv"), equiv.trimmed());
        insert.bind(QStringLiteral(":emisor"), i.emisor);
        insert.bind(QStringLiteral(":serie"), i.serie);
        insert.bind(QStringLiteral(":nominal"), unidades(i.nominal));
        insert.bind(QStringLiteral(":inicial"), unidades(inicial));
        insert.bind(QStringLiteral(":pactado"), unidades(i.pactadoUm));
        insert.bind(QStringLiteral(":moneda"), i.moneda);
        insert.bind(QStringLiteral(":tasa"), i.tasaPacto);
        insert.bindDate(QStringLiteral(":fecha_ope"), i.fechaOperacion);
        insert.bindDate(QStringLiteral(":fecha_vcto"), i.vctoPacto);
        insert.bind(QStringLiteral(":interes"), unidades(interes));
        insert.bind(QStringLiteral(":mercado"), unidades(i.pteMcMdo));
        insert.bind(QStringLiteral(":valorizacion"), unidades(i.pteMcCpa));
        insert.exec();
    }
};

QString nacionalidad(const QString& pais) {
    core::Query q =
        preparedQuery(QStringLiteral("SELECT nacional_pais FROM YQ_SYS_PAIS WHERE cod_pais = :pais"));
    q.bind(QStringLiteral(":pais"), pais);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

QString razonSocial(const QString& identidad) {
    QString razon, fantasia, nombres, credencial;
    bool found = false;
    DM_Identidad_Direccion().Leer_Identidad(identidad, QString(), razon, fantasia, nombres, credencial,
                                            found);
    return found ? razon.trimmed() : QString();
}

}  // namespace

void deleteCompromisoRows(const NoteRun& run) {
    deleteNoteRows(run, {}, QStringLiteral("YQ_COMPROMISO_INSTRUM"));
}

void Valida_Instrum_IFRS_Compromiso(const NoteRun& run) {
    Computation(run).execute();
}

bool Crea_Informe(const QString& path, const NoteRun& run, bool& found, QString* error) {
    const QString nacional = DM_Comun().moneda_nacional();
    const auto redondeo = [&](double v) {
        return DM_FuncionesMemory().Redondeo_moneda_Mem(nacional, run.closing, v);
    };
    core::Query rows = preparedQuery(QStringLiteral(
        "SELECT a.Transaccion, a.Folio_Interno, a.Item_Omd, a.Contraparte, a.Pais, a.Nemotecnico, a.Serie,"
        " a.Valor_Nominal, a.Valor_Inicial, a.Valor_Pactado, a.Moneda_Instrum, a.Tasa_Pacto, "
        "a.Fecha_Operacion,"
        " a.Fecha_Vcto, a.Interes_Devengado, a.Valor_Mercado_Fec_Inf, a.Valorizacion_Fecha_Cierre"
        " FROM YQ_COMPROMISO_INSTRUM a WHERE a.Fecha_Cierre = :fecha AND a.Empresa = :empresa"
        " ORDER BY a.Transaccion, a.Folio_Interno, a.Item_Omd"));
    rows.bindDate(QStringLiteral(":fecha"), run.closing);
    rows.bind(QStringLiteral(":empresa"), run.company);
    rows.exec();
    found = false;
    const QString headings[] = {
        QStringLiteral("Tipo de Operación"),
        QStringLiteral("Folio Operación"),
        QStringLiteral("Item Operación"),
        QStringLiteral("Nombre"),
        QStringLiteral("Nacionalidad"),
        QStringLiteral("Activo Objeto"),
        QStringLiteral("Serie Activo Objeto"),
        QStringLiteral("Nominales"),
        QStringLiteral("Valor Inicial"),
        QStringLiteral("Valor Pactado"),
        QStringLiteral("Moneda"),
        QStringLiteral("Tasa de Interes Pacto"),
        QStringLiteral("Fecha de la Operación"),
        QStringLiteral("Fecha de Vencimiento del Contrato"),
        QStringLiteral("Interes Devengado del Pacto"),
        QStringLiteral("Valor de Mercado del Activo Objeto a la Fecha de Información"),
        QStringLiteral("Valor del Pacto a la Fecha de Cierre")};
    return writeNoteSheet(
        path,
        [&](NoteSheet& sheet) {
            sheet.row();
            sheet.heading(
                17, QStringLiteral("OPERACIONES DE COMPROMISOS EFECTUADOS SOBRE INSTRUMENTOS FINANCIEROS"));
            sheet.row();
            sheet.heading(17, QStringLiteral("VALORES EN ") + unitText(run.unit));
            sheet.row();
            sheet.heading(3, QStringLiteral(" "));
            sheet.heading(2, QStringLiteral("CONTRAPARTE DE LA OPERACIÓN"));
            sheet.heading(9, QStringLiteral("CARACTERISTICAS DE LA OPERACION"));
            sheet.heading(3, QStringLiteral("INFORMACION DE VALORIZACION"));
            sheet.row();
            for (const QString& h : headings)
                sheet.heading(1, h);
            QString ultima;
            std::set<QString> indefinidas;
            while (rows.next()) {
                found = true;
                const QString transaccion = rows.asString(0).trimmed();
                if (indefinidas.count(transaccion))
                    continue;
                QString descripcion;
                if (transaccion != ultima) {
                    QString relacion, sistema, titulo, mensaje;
                    if (!DM_Comun().Datos_Transaccion(transaccion, relacion, sistema, descripcion, titulo,
                                                      mensaje)) {
                        indefinidas.insert(transaccion);
                        run.error(kModulo,
                                  QStringLiteral("No existe definicion de transaccion ") + transaccion);
                        continue;
                    }
                    ultima = transaccion;
                }
                sheet.row();
                sheet.title(descripcion.trimmed());
                sheet.text(rows.asString(1).trimmed());
                sheet.text(QString::number(rows.asDouble(2)));
                sheet.text(razonSocial(rows.asString(3).trimmed()));
                sheet.text(nacionalidad(rows.asString(4).trimmed()));
                sheet.text(rows.asString(5).trimmed());
                sheet.text(rows.asString(6).trimmed());
                for (int c = 7; c <= 9; ++c)
                    sheet.value(redondeo(rows.asDouble(c)));
                sheet.text(rows.asString(10).trimmed());
                sheet.value(rows.asDouble(11));
                sheet.date(rows.asDate(12));
                sheet.date(rows.asDate(13));
                for (int c = 14; c <= 16; ++c)
                    sheet.value(redondeo(rows.asDouble(c)));
            }
        },
        error);
}

}  // namespace ifrs_notes
