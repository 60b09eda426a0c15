#include "ifrs_notes/NoteLines.h"

#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/dmBaseDatos.h"

namespace ifrs_notes {

namespace {

// Whether the account routine finds a separator: it takes the first blank, or an earlier '-' or
// '_' that is not the first character.
bool hasAccountSeparator(const QString& text) {
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        return true;
    for (QChar c : {QLatin1Char('-'), QLatin1Char('_')}) {
        if (text.indexOf(c) > 0)
            return true;
    }
    return false;
}

struct Walk {
    QString classification;
    LineLevels levels;
    const std::function<void()>& step;
    std::vector<NoteLine> lines;

    void children(double node, int level) {
        // Read whole before descending: one statement open per depth is all a child walk needs.
        std::vector<NoteLine> kids;
        {
            core::Query q(dmBaseDatos().Conexion_BaseDatos);
            q.prepare(
                QStringLiteral("SELECT a.Nodo, a.YQ_Nodo, a.Descripcion_Nodo FROM YQ_SYS_EST_CLA a "
                               "WHERE a.Codigo_Objeto = :Codigo_Objeto AND a.YQ_Nodo = :nodo "
                               "ORDER BY a.Descripcion_Nodo"));
            q.bind(QStringLiteral(":Codigo_Objeto"), classification);
            q.bind(QStringLiteral(":nodo"), node);
            q.exec();
            while (q.next()) {
                NoteLine line;
                line.level = level;
                line.title = noteLineTitle(q.asString(QStringLiteral("Descripcion_Nodo")));
                line.node = q.asDouble(QStringLiteral("Nodo"));
                line.parent = q.asDouble(QStringLiteral("YQ_Nodo"));
                kids.push_back(line);
            }
        }
        for (const NoteLine& kid : kids) {
            lines.push_back(kid);
            // A node that is its own parent would never end the walk.
            if (kid.node != node)
                children(kid.node, levels == LineLevels::ByDepth ? level + 1 : level);
        }
        if (step)
            step();
    }
};

}  // namespace

QString noteLineTitle(const QString& nodeText) {
    if (!hasAccountSeparator(nodeText))
        return nodeText;
    QString description;
    DM_ComunInversiones().Obtiene_Descripcion_Cuenta(nodeText, description);
    return description;
}

double classificationRoot(const QString& classification) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(
        QStringLiteral("SELECT a.Nodo FROM YQ_SYS_EST_CLA a WHERE a.Codigo_Objeto = :Codigo_Objeto "
                       "AND a.YQ_Nodo = 0 ORDER BY a.Nodo"));
    q.bind(QStringLiteral(":Codigo_Objeto"), classification);
    q.exec();
    return q.next() ? q.asDouble(0) : 0;
}

std::vector<NoteLine> walkClassification(const QString& classification, double root, LineLevels levels,
                                         const std::function<void()>& step) {
    Walk walk{classification, levels, step, {}};
    walk.children(root, 1);
    return std::move(walk.lines);
}

int titleLevels(const std::vector<NoteLine>& lines) {
    // Counts along the diagonal (level and line each one further) from a line at level 1.
    auto diagonal = [&](std::size_t from, std::size_t& stop) {
        int count = 0;
        std::size_t i = from;
        while (i < lines.size() && lines[i].level == count + 1) {
            ++count;
            ++i;
        }
        stop = i;
        return count;
    };
    std::size_t stop = 0;
    const int first = diagonal(0, stop);
    std::size_t ignored = 0;
    const int second = diagonal(stop, ignored);
    return std::max(first, second);
}

}  // namespace ifrs_notes
