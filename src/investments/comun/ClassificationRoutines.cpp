#include "investments/comun/ClassificationRoutines.h"

#include <QSet>

#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::prepareOnMainDb;

namespace {

// Codes of the classification object and element as every element look-up binds them.
void bindElement(core::Query& q, const QString& sObjeto, const QString& sElemento, const QString& sCodigo_Clasif) {
    q.bind(QStringLiteral(":Objeto"), sObjeto);
    q.bind(QStringLiteral(":Elemento"), sElemento);
    q.bind(QStringLiteral(":Codigo_Clasif"), sCodigo_Clasif);
}

const QString kElementNode = QStringLiteral(
    "SELECT NODO FROM YQ_SYS_CLASIF_OBJ WHERE Objeto = :Objeto AND Elemento = :Elemento"
    "   AND Codigo_Clasif = :Codigo_Clasif");

// One column of a node of the tree, under the given parent when one is given; the query is run.
core::Query nodeRow(const QString& column, const QString& sCodigo_Objeto, double fNodo, const double* fYQ_Nodo) {
    core::Query q = prepareOnMainDb(
        QStringLiteral("SELECT %1 FROM YQ_SYS_EST_CLA WHERE Nodo = :Nodo AND Codigo_Objeto = :Codigo_Objeto%2")
            .arg(column, fYQ_Nodo != nullptr ? QStringLiteral(" AND YQ_Nodo = :YQ_Nodo") : QString()));
    q.bind(QStringLiteral(":Nodo"), fNodo);
    q.bind(QStringLiteral(":Codigo_Objeto"), sCodigo_Objeto);
    if (fYQ_Nodo != nullptr) {
        q.bind(QStringLiteral(":YQ_Nodo"), *fYQ_Nodo);
    }
    q.exec();
    return q;
}

QString nodeText(double node) {
    return core::FormatGeneral(node, u'.');
}

}  // namespace

void ClassificationRoutines::Busca_Descripcion_Clasificacion(const QString& sCodigo_Objeto, double fNodo,
                                                             QString& sDescripcion) {
    sDescripcion.clear();
    core::Query q = nodeRow(QStringLiteral("DESCRIPCION_NODO"), sCodigo_Objeto, fNodo, nullptr);
    if (q.next()) {
        sDescripcion = q.asString(0);
    }
}

void ClassificationRoutines::Busca_YQ_NODO_Clasificacion(const QString& sCodigo_Objeto, double fNodo,
                                                         double& fYQ_Nodo) {
    fYQ_Nodo = 0;
    core::Query q = nodeRow(QStringLiteral("YQ_NODO"), sCodigo_Objeto, fNodo, nullptr);
    if (q.next()) {
        fYQ_Nodo = q.asDouble(0);
    }
}

void ClassificationRoutines::Busca_Descripcion_Clasificacion_Padre(const QString& sCodigo_Objeto, double fNodo,
                                                                   double fYQ_Nodo, QString& sDescripcion) {
    sDescripcion.clear();
    core::Query q = nodeRow(QStringLiteral("DESCRIPCION_NODO"), sCodigo_Objeto, fNodo, &fYQ_Nodo);
    if (q.next()) {
        sDescripcion = q.asString(0);
    }
}

double ClassificationRoutines::Busca_NODO_Clasificacion(const QString& sCodigo_Objeto,
                                                        const QString& sValor_Buscado) {
    const core::Dialect& dialect = session::lookups::mainDb().dialect();
    core::Query q = prepareOnMainDb(
        QStringLiteral("SELECT NODO FROM YQ_SYS_EST_CLA WHERE Codigo_Objeto = :Codigo_Objeto AND %1 = :Descripcion")
            .arg(dialect.substring(QStringLiteral("descripcion_nodo"), 1, 30)));
    q.bind(QStringLiteral(":Codigo_Objeto"), sCodigo_Objeto);
    q.bind(QStringLiteral(":Descripcion"), sValor_Buscado.left(30));
    q.exec();
    return q.next() ? q.asDouble(0) : 0;
}

void ClassificationRoutines::Determina_Nodo_Clasificacion(const QString& sObjeto, const QString& sElemento,
                                                          const QString& sCodigo_Clasif, double& fNodo_Clasif) {
    fNodo_Clasif = 0;
    core::Query q = prepareOnMainDb(kElementNode);
    bindElement(q, sObjeto, sElemento, sCodigo_Clasif);
    q.exec();
    if (q.next()) {
        fNodo_Clasif = q.asDouble(0);
    }
}

bool ClassificationRoutines::Determina_Objeto_Clasificado(const QString& /*sEmpresa*/, const QString& sObjeto,
                                                          const QString& sElemento, const QString& sCodigo_Clasif,
                                                          double fNodo, bool bConsidera_Nodo) {
    core::Query q = prepareOnMainDb(kElementNode + (bConsidera_Nodo ? QStringLiteral("  AND   Nodo     = :Nodo")
                                                                    : QString()));
    bindElement(q, sObjeto, sElemento, sCodigo_Clasif);
    if (bConsidera_Nodo) {
        q.bind(QStringLiteral(":Nodo"), fNodo);
    }
    q.exec();
    return q.next() && !q.isNull(0);
}

bool ClassificationRoutines::Determina_Descripcion_nodo(const QString& sObjeto, const QString& sElemento,
                                                        const QString& sCodigo_Clasif, QString& sDescripcion_Nodo) {
    sDescripcion_Nodo.clear();
    core::Query q = prepareOnMainDb(QStringLiteral(
        "SELECT b.DESCRIPCION_NODO   FROM YQ_SYS_CLASIF_OBJ a      ,YQ_SYS_EST_CLA b"
        " WHERE a.OBJETO        = :Objeto   AND a.CODIGO_CLASIF = :Codigo_Clasif   AND a.ELEMENTO      = :Elemento"
        "   AND b.CODIGO_OBJETO = a.CODIGO_CLASIF    AND b.NODO          = a.NODO "));
    bindElement(q, sObjeto, sElemento, sCodigo_Clasif);
    q.exec();
    if (!q.next()) {
        return false;
    }
    sDescripcion_Nodo = q.asString(0);
    return !sDescripcion_Nodo.isEmpty();
}

void ClassificationRoutines::Pertenece_Clasificacion(const QString& sObjeto, const QString& sElemento,
                                                     const QString& sCodigo_Clasif, const QString& sLista_Nodo,
                                                     const QString& sOperacion, double& fNodo_Clasif) {
    fNodo_Clasif = 0;
    // The list is caller's text: each node goes in as a bound number, never as SQL.
    QStringList entries;
    QList<double> nodes;
    for (const QString& entry : sLista_Nodo.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool numeric = false;
        const double node = entry.trimmed().toDouble(&numeric);
        if (!numeric) {
            throw core::DbError(QStringLiteral("Lista de nodos no válida: ") + sLista_Nodo);
        }
        entries << nodeText(node);
        nodes << node;
    }
    core::InList in = core::makeInList(QStringLiteral("nodo"), entries);
    for (qsizetype i = 0; i < in.params.size(); ++i) {
        in.params[i].second = nodes[i];
    }
    core::Query q = prepareOnMainDb(kElementNode + QStringLiteral("  AND   Nodo IN ") + in.sql);
    bindElement(q, sObjeto, sElemento, sCodigo_Clasif);
    q.bindAll(in.params);
    q.exec();
    const bool onListedNode = q.next();
    if (sOperacion == QLatin1String("<>")) {
        if (!onListedNode) {
            fNodo_Clasif = 1;
        }
    } else if (onListedNode) {
        fNodo_Clasif = q.asDouble(0);
    }
}

QString ClassificationRoutines::Nodos_Hijos(const QString& Objeto, double Nodo_Padre) {
    GlobalTS = QStringList();
    Busca_Hijos(Objeto, static_cast<int>(Nodo_Padre));
    QString list;
    for (const QString& node : GlobalTS) {
        list += node + QLatin1Char(',');
    }
    return list + nodeText(Nodo_Padre);
}

void ClassificationRoutines::Busca_Hijos(const QString& Objeto, int Nodo_Padre) {
    QSet<QString> walked{nodeText(Nodo_Padre)};
    walkChildren(Objeto, Nodo_Padre, walked);
}

void ClassificationRoutines::walkChildren(const QString& Objeto, int Nodo_Padre, QSet<QString>& walked) {
    QStringList children;
    {
        core::Query q = prepareOnMainDb(
            QStringLiteral("SELECT Nodo FROM YQ_SYS_EST_CLA WHERE codigo_objeto = :Objeto"
                           "   AND YQ_Nodo <> Nodo AND YQ_Nodo = :Nodo_Padre"));
        q.bind(QStringLiteral(":Objeto"), Objeto);
        q.bind(QStringLiteral(":Nodo_Padre"), Nodo_Padre);
        q.exec();
        children = QueryToStringList(q);
    }
    for (const QString& child : children) {
        if (walked.contains(child)) {
            continue;
        }
        walked.insert(child);
        walkChildren(Objeto, static_cast<int>(child.toDouble()), walked);
    }
    GlobalTS << children;
}

QStringList ClassificationRoutines::QueryToStringList(core::Query& query) {
    QStringList nodes;
    while (query.next()) {
        nodes << nodeText(query.asDouble(QStringLiteral("Nodo")));
    }
    return nodes;
}
