#include "mutuals_suseso/MutualLimitTables.h"

#include <vector>

#include "core/Progress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "mutual_runs/SeriesInForce.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace mutuals_suseso {

void defineT_Cuadro4(core::MemTable& table) {
    table.setName(QStringLiteral("T_Cuadro4"));
    table.addField(QStringLiteral("Nodo"), core::FieldType::Float);
    table.addField(QStringLiteral("Descripcion"), core::FieldType::String, 60);
    table.addField(QStringLiteral("Instrumento"), core::FieldType::String, 10);
    table.addField(QStringLiteral("Valor_Invertido_MC"), core::FieldType::Float);
    table.addField(QStringLiteral("Porcentaje"), core::FieldType::Float);
    table.addField(QStringLiteral("Limite"), core::FieldType::Float);
}

void defineT_Cuadro5(core::MemTable& table) {
    table.setName(QStringLiteral("T_Cuadro5"));
    table.addField(QStringLiteral("Nodo"), core::FieldType::Float);
    table.addField(QStringLiteral("Descripcion"), core::FieldType::String, 60);
    table.addField(QStringLiteral("Valor_Invertido_MC"), core::FieldType::Float);
    table.addField(QStringLiteral("Emisor"), core::FieldType::String, 10);
    table.addField(QStringLiteral("Porcentaje"), core::FieldType::Float);
    table.addField(QStringLiteral("Limite"), core::FieldType::Float);
}

void defineT_Cuadro6(core::MemTable& table) {
    table.setName(QStringLiteral("T_Cuadro6"));
    table.addField(QStringLiteral("Nodo"), core::FieldType::Float);
    table.addField(QStringLiteral("nemotecnico"), core::FieldType::String, 10);
    table.addField(QStringLiteral("Serie"), core::FieldType::String, 10);
    table.addField(QStringLiteral("Valor_Cartera"), core::FieldType::Float);
    table.addField(QStringLiteral("Valor_Serie"), core::FieldType::Float);
    table.addField(QStringLiteral("Porcentaje_Fondo"), core::FieldType::Float);
    table.addField(QStringLiteral("Porcentaje_Serie"), core::FieldType::Float);
    table.addField(QStringLiteral("Limite"), core::FieldType::Float);
}

QString objetoDeClasificacion(const QString& clasificacion) {
    return clasificacion.trimmed() == QLatin1String("INSTMUTUAL") ? QStringLiteral("INSTRUM")
                                                                  : QStringLiteral("EMISOR");
}

double limiteNodo(const QString& empresa, const QString& cartera, TDateTime fecha,
                  const QString& clasificacion, int nodo) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    // Of overlapping versions the latest one started counts.
    q.prepare(QStringLiteral(
        "SELECT Porcentaje FROM YQ_FIN_LIMITES_CLASIF WHERE Empresa = :Empresa AND Cartera = :Cartera"
        " AND Fecha_Desde <= :Fecha_Proceso AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :Fecha_Proceso)"
        " AND Objeto = :Objeto AND Nodo = :Nodo ORDER BY Fecha_Desde DESC"));
    q.bind(QStringLiteral(":Empresa"), empresa);
    q.bind(QStringLiteral(":Cartera"), cartera.trimmed());
    q.bindDate(QStringLiteral(":Fecha_Proceso"), fecha);
    q.bind(QStringLiteral(":Objeto"), clasificacion.trimmed());
    q.bind(QStringLiteral(":Nodo"), nodo);
    q.exec();
    return q.next() ? q.asDouble(0) : 0;
}

namespace {

// Table 3 rows i joined to their purchase item b by the item's own key: a re-allocated item lies
// in another portfolio than the operation whose portfolio table 3 keeps, and is still held.
const QString kCuadro3ConItem = QStringLiteral(
    " FROM YQ_SUP_CUADRO_3 i JOIN YQ_TRA_OMD_DET_RF b ON b.Empresa = i.Empresa AND b.Transaccion = "
    "i.Transaccion"
    " AND b.Folio_Interno = i.Folio_Interno AND b.Item_Omd = i.Item_Omd");
const QString kCuadro3Clave =
    QStringLiteral(" i.Empresa = :Empresa AND i.Fecha_Cierre = :Fecha_Cierre AND i.Cartera = :Cartera");

// The assignments b of the classification to nodes c, for the company and object type.
const QString kAsignaciones = QStringLiteral(
    " FROM YQ_SYS_CLASIFICA a JOIN YQ_SYS_CLASIF_OBJ b ON b.Codigo_Clasif = a.Codigo_Objeto"
    " JOIN YQ_SYS_EST_CLA c ON c.Nodo = b.Nodo AND c.Codigo_Objeto = b.Codigo_Clasif"
    " WHERE a.Codigo_Objeto = :Clasificacion AND b.Empresa = :Empresa AND b.Objeto = :Objeto");

struct ElementoNodo {
    QString elemento;
    int nodo;
};

class LimitTableRun {
  public:
    LimitTableRun(CuadroLimites cuadro, const QString& caption, const CuadroLimitesInputs& in,
                  core::MemTable& result, core::Progress& progress)
        : cuadro_(cuadro), caption_(caption), in_(in), result_(result), progress_(progress) {}

    CuadroLimitesOutcome run() {
        if (!checks())
            return out_;
        out_.pasoChequeos = true;
        out_.sObjeto = objetoDeClasificacion(in_.clasificacion);
        empresa_ = DM_Variables_Menu().sEmpresa_Usuario.trimmed();
        result_.clear();
        try {
            if (!readTotal() || !readNodes())
                return out_;
            readElementMap();
            const bool hecho = walk();
            if (!hecho)
                return out_;
        } catch (const core::DbError& e) {
            progress_.finish();
            result_.clear();
            DM_Comun().ShowError(e);
            out_.fin = mutual_runs::MutualRunOutcome::Fin::Fallido;
        }
        return out_;
    }

  private:
    bool refuse(const QString& message, mutual_runs::MutualControl control) {
        core::ui().warning(caption_, message);
        out_.foco = control;
        return false;
    }

    bool checks() {
        if (in_.cartera.trimmed().isEmpty())
            return refuse(QStringLiteral("Debe Seleccionar una Cartera Válida"),
                          mutual_runs::MutualControl::Cartera);
        if (in_.fechaCierre == core::kNullDate)
            return refuse(QStringLiteral("Debe Seleccionar Fecha de Cierre Válida"),
                          mutual_runs::MutualControl::Fecha);
        if (cuadro_ == CuadroLimites::Cuadro4 && in_.clasificacion.trimmed().isEmpty())
            return refuse(QStringLiteral("Debe Seleccionar Clasificación Válida"),
                          mutual_runs::MutualControl::Clasificacion);
        if (cuadro_ == CuadroLimites::Cuadro6) {
            if (in_.nodosGrilla == 0)
                return refuse(
                    QStringLiteral("No existe Detalle de Clasificaciones Para :") + in_.clasificacion,
                    mutual_runs::MutualControl::Cartera);
            if (in_.nodosMarcados.isEmpty())
                return refuse(QStringLiteral("Debe Seleccionar Detalle de Clasificaciones"),
                              mutual_runs::MutualControl::Ninguno);
        }
        return true;
    }

    void bindKey(core::Query& q) const {
        q.bind(QStringLiteral(":Empresa"), empresa_);
        q.bindDate(QStringLiteral(":Fecha_Cierre"), in_.fechaCierre);
        q.bind(QStringLiteral(":Cartera"), in_.cartera.trimmed());
    }

    bool readTotal() {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral("SELECT SUM(i.Valor_Contable_MC / 1000.0) FROM YQ_SUP_CUADRO_3 i WHERE") +
                  kCuadro3Clave);
        bindKey(q);
        q.exec();
        if (!q.next() || q.isNull(0)) {
            core::ui().information(caption_,
                                   cuadro_ == CuadroLimites::Cuadro5
                                       ? QStringLiteral("No existe Generación de Cuadro 3 para Valores "
                                                        "Ingresados")
                                       : QStringLiteral("No existe Generación de Cuadro 3(Valorización) "
                                                        "para Valores Ingresados"));
            return false;
        }
        total_ = q.asDouble(0);
        return true;
    }

    void bindClassification(core::Query& q) const {
        q.bind(QStringLiteral(":Clasificacion"), in_.clasificacion.trimmed());
        q.bind(QStringLiteral(":Empresa"), empresa_);
        q.bind(QStringLiteral(":Objeto"), out_.sObjeto);
    }

    // Tables 4 and 5: the nodes that hold an element of the company and object type; table 4
    // lists each of them with its limit, then the row of the unclassified.
    bool readNodes() {
        if (cuadro_ == CuadroLimites::Cuadro6)
            return true;
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral("SELECT c.Nodo, c.Descripcion_Nodo") + kAsignaciones +
                  QStringLiteral(" GROUP BY c.Nodo, c.Descripcion_Nodo ORDER BY c.Nodo"));
        bindClassification(q);
        q.exec();
        std::vector<std::pair<int, QString>> nodos;
        while (q.next())
            nodos.emplace_back(q.asInt(0), q.asString(1));
        if (nodos.empty()) {
            core::ui().information(caption_, cuadro_ == CuadroLimites::Cuadro4
                                                 ? QStringLiteral("No existe Clasificación de Mutuaria Para "
                                                                  "Instrumentos ...")
                                                 : QStringLiteral("No existe Clasificación de Mutuaria Para "
                                                                  "Emisores ..."));
            return false;
        }
        if (cuadro_ == CuadroLimites::Cuadro4) {
            for (const auto& [nodo, descripcion] : nodos)
                appendNodeRow(nodo, descripcion.left(60), limite(nodo));
            appendNodeRow(kNodoSinClasificacion, kOtrosSinClasificacion, 0);
        }
        return true;
    }

    void appendNodeRow(int nodo, const QString& descripcion, double limite) {
        result_.append();
        result_.setValue(QStringLiteral("Nodo"), nodo);
        result_.setValue(QStringLiteral("Descripcion"), descripcion);
        result_.setValue(QStringLiteral("Valor_Invertido_MC"), 0.0);
        result_.setValue(QStringLiteral("Limite"), limite);
        result_.post();
    }

    double limite(int nodo) const {
        return limiteNodo(empresa_, in_.cartera, in_.fechaCierre, in_.clasificacion, nodo);
    }

    // Table 6 keeps the elements of the ticked nodes only.
    void readElementMap() {
        QString sql = QStringLiteral("SELECT b.Elemento, c.Nodo") + kAsignaciones;
        if (cuadro_ == CuadroLimites::Cuadro6) {
            QStringList marcas;
            for (int n = 0; n < in_.nodosMarcados.size(); ++n)
                marcas << QStringLiteral(":Nodo%1").arg(n);
            sql += QStringLiteral(" AND b.Nodo IN (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(sql + QStringLiteral(" ORDER BY c.Nodo, b.Elemento"));
        bindClassification(q);
        for (int n = 0; n < in_.nodosMarcados.size() && cuadro_ == CuadroLimites::Cuadro6; ++n)
            q.bind(QStringLiteral(":Nodo%1").arg(n), in_.nodosMarcados.at(n));
        q.exec();
        while (q.next())
            mapa_.push_back({q.asString(0).trimmed(), q.asInt(1)});
    }

    int nodoDe(const QString& elemento) const {
        const QString e = elemento.trimmed();
        for (const ElementoNodo& en : mapa_)
            if (en.elemento == e)
                return en.nodo;
        return kNodoSinClasificacion;
    }

    struct Grupo {
        QString emisor, instrumento, serie, nemotecnico, descripcion;
        double valor = 0;
        QString elemento(const QString& objeto) const {
            return objeto == QLatin1String("INSTRUM") ? instrumento : emisor;
        }
    };

    std::vector<Grupo> selectRows() {
        QString sql;
        const bool instrum = out_.sObjeto == QLatin1String("INSTRUM");
        switch (cuadro_) {
            case CuadroLimites::Cuadro4:
                sql = QStringLiteral(
                          "SELECT b.Emisor, b.Instrumento, '', '', '', i.Valor_Contable_MC / 1000.0") +
                      kCuadro3ConItem + QStringLiteral(" WHERE") + kCuadro3Clave;
                break;
            case CuadroLimites::Cuadro5:
                // An issuer missing from the identities leaves its holdings out, for both objects.
                sql = (instrum ? QStringLiteral("SELECT '', b.Instrumento, '', '', b.Instrumento")
                               : QStringLiteral("SELECT b.Emisor, '', '', '', d.Razon_Social_Pat")) +
                      QStringLiteral(", SUM(i.Valor_Contable_MC / 1000.0)") + kCuadro3ConItem +
                      QStringLiteral(" JOIN YQ_SYS_IDENTIDAD d ON d.Codigo_Identidad = b.Emisor WHERE") +
                      kCuadro3Clave +
                      (instrum ? QStringLiteral(" GROUP BY b.Instrumento ORDER BY b.Instrumento")
                               : QStringLiteral(" GROUP BY b.Emisor, d.Razon_Social_Pat ORDER BY b.Emisor"));
                break;
            case CuadroLimites::Cuadro6:
                sql = QStringLiteral(
                          "SELECT c.Codigo_Identidad, c.Codigo_Instrumento, c.Serie, b.Nemotecnico, '',"
                          " SUM(i.Valor_Contable_MC / 1000.0)") +
                      kCuadro3ConItem +
                      mutual_runs::seriesJoins(QStringLiteral("b.Nemotecnico"),
                                               QStringLiteral(":Fecha_Cierre")) +
                      QStringLiteral(" WHERE") + kCuadro3Clave +
                      QStringLiteral(
                          " AND b.Tipo_Instrum = 'S'"
                          " GROUP BY c.Codigo_Identidad, c.Codigo_Instrumento, c.Serie, b.Nemotecnico"
                          " UNION ALL SELECT b.Emisor, b.Instrumento, b.Serie, b.Nemotecnico, '',"
                          " SUM(i.Valor_Contable_MC / 1000.0)") +
                      kCuadro3ConItem + QStringLiteral(" WHERE") + kCuadro3Clave +
                      QStringLiteral(
                          " AND COALESCE(b.Tipo_Instrum, ' ') <> 'S'"
                          " GROUP BY b.Emisor, b.Instrumento, b.Serie, b.Nemotecnico ORDER BY 4, 3");
                break;
        }
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(sql);
        bindKey(q);
        q.exec();
        std::vector<Grupo> filas;
        while (q.next()) {
            Grupo g;
            g.emisor = q.asString(0).trimmed();
            g.instrumento = q.asString(1).trimmed();
            g.serie = q.asString(2).trimmed();
            g.nemotecnico = q.asString(3).trimmed();
            g.descripcion = q.asString(4).trimmed();
            g.valor = q.asDouble(5);
            filas.push_back(g);
        }
        return filas;
    }

    // False when there was nothing to walk or the user stopped it.
    bool walk() {
        const std::vector<Grupo> filas = selectRows();
        if (filas.empty()) {
            core::ui().information(caption_, QStringLiteral("No Existe Información para datos Ingresados"));
            return false;
        }
        if (cuadro_ == CuadroLimites::Cuadro5)
            appendNodeRow(kNodoSinClasificacion, kOtrosSinClasificacion, 0);
        core::Query inscripcion(dmBaseDatos().Conexion_BaseDatos);
        if (cuadro_ == CuadroLimites::Cuadro6)
            // Of several registrations of a series the latest one counts.
            inscripcion.prepare(QStringLiteral(
                "SELECT MONTO_INSCRIPCION FROM YQ_FIN_INSCRIPCION WHERE CODIGO_EMISOR = :Emisor"
                " AND CODIGO_INSTRUMENTO = :Instrumento AND Serie = :Serie ORDER BY FECHA_VIGENCIA DESC"));
        progress_.start(QStringLiteral("Registro :"), static_cast<int>(filas.size()));
        int leidos = 0;
        for (const Grupo& g : filas) {
            if (progress_.cancelled()) {
                progress_.finish();
                out_.fin = mutual_runs::MutualRunOutcome::Fin::Abortado;
                core::ui().warning(caption_, QStringLiteral("Proceso Abortado ..."));
                return false;
            }
            progress_.setRecord(++leidos);
            switch (cuadro_) {
                case CuadroLimites::Cuadro4:
                    addToNode(nodoDe(g.elemento(out_.sObjeto)), g.valor);
                    break;
                case CuadroLimites::Cuadro5:
                    addGroup(g);
                    break;
                case CuadroLimites::Cuadro6:
                    addSeries(g, inscripcion);
                    break;
            }
        }
        progress_.finish();
        computeShares();
        out_.fin = mutual_runs::MutualRunOutcome::Fin::Terminado;
        return true;
    }

    void addToNode(int nodo, double valor) {
        if (!result_.locate(QStringLiteral("Nodo"), {double(nodo)}))
            return;
        result_.edit();
        result_.setValue(QStringLiteral("Valor_Invertido_MC"),
                         result_.asFloat(QStringLiteral("Valor_Invertido_MC")) + valor);
        result_.post();
    }

    void addGroup(const Grupo& g) {
        const QString elemento = g.elemento(out_.sObjeto);
        const int nodo = nodoDe(elemento);
        if (nodo == kNodoSinClasificacion) {
            addToNode(nodo, g.valor);
            result_.edit();
        } else {
            result_.append();
            result_.setValue(QStringLiteral("Nodo"), nodo);
            result_.setValue(QStringLiteral("Valor_Invertido_MC"), g.valor);
            result_.setValue(QStringLiteral("Descripcion"), g.descripcion.left(60));
            result_.setValue(QStringLiteral("Emisor"), elemento.left(10));
        }
        result_.setValue(QStringLiteral("Limite"), limite(nodo));
        result_.post();
    }

    // One row per ticked node that holds the series' element.
    void addSeries(const Grupo& g, core::Query& inscripcion) {
        const QString elemento = g.elemento(out_.sObjeto);
        bool leido = false;
        double valorSerie = 0;
        for (const ElementoNodo& en : mapa_) {
            if (en.elemento != elemento)
                continue;
            if (!leido) {
                inscripcion.bind(QStringLiteral(":Emisor"), g.emisor);
                inscripcion.bind(QStringLiteral(":Instrumento"), g.instrumento);
                inscripcion.bind(QStringLiteral(":Serie"), g.serie);
                inscripcion.exec();
                valorSerie = inscripcion.next() ? inscripcion.asDouble(0) / 1000.0 : 0;
                inscripcion.finish();
                leido = true;
            }
            result_.append();
            result_.setValue(QStringLiteral("Nodo"), en.nodo);
            result_.setValue(QStringLiteral("nemotecnico"), g.nemotecnico.left(10));
            result_.setValue(QStringLiteral("Serie"), g.serie.left(10));
            result_.setValue(QStringLiteral("Valor_Cartera"), g.valor);
            result_.setValue(QStringLiteral("Valor_Serie"), valorSerie);
            result_.post();
        }
    }

    // A portfolio whose book values add up to 0 gives shares of 0 rather than a division by 0.
    static double share(double parte, double todo) { return todo == 0 ? 0 : parte / todo * 100; }

    void computeShares() {
        for (result_.first(); !result_.eof(); result_.next()) {
            result_.edit();
            if (cuadro_ == CuadroLimites::Cuadro6) {
                const double cartera = result_.asFloat(QStringLiteral("Valor_Cartera"));
                result_.setValue(QStringLiteral("Porcentaje_Serie"),
                                 share(cartera, result_.asFloat(QStringLiteral("Valor_Serie"))));
                result_.setValue(QStringLiteral("Porcentaje_Fondo"), share(cartera, total_));
            } else {
                result_.setValue(QStringLiteral("Porcentaje"),
                                 share(result_.asFloat(QStringLiteral("Valor_Invertido_MC")), total_));
            }
            result_.post();
        }
        if (cuadro_ == CuadroLimites::Cuadro5)
            result_.sort({QStringLiteral("Nodo"), QStringLiteral("Descripcion")});
    }

    CuadroLimites cuadro_;
    QString caption_;
    const CuadroLimitesInputs& in_;
    core::MemTable& result_;
    core::Progress& progress_;
    CuadroLimitesOutcome out_;
    QString empresa_;
    double total_ = 0;
    std::vector<ElementoNodo> mapa_;
};

}  // namespace

CuadroLimitesOutcome runCuadroLimites(CuadroLimites cuadro, const QString& caption,
                                      const CuadroLimitesInputs& in, core::MemTable& result,
                                      core::Progress& progress) {
    return LimitTableRun(cuadro, caption, in, result, progress).run();
}

}  // namespace mutuals_suseso
