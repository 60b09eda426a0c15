// Look-ups on the classification trees: nodes, descriptions, an element's node, membership in a
// list of nodes and the descendants of a node.

#include <gtest/gtest.h>

#include "core/db/DbError.h"
#include "investments/DM_ComunInversiones.h"
#include "support/TestEnv.h"

namespace {

// CUSTODIA: root 1 (its own parent) with children 2 and 3; 2 has child 4, 3 has child 5.
// CICLO: 1 and 2 are each other's parent, which the data must not hold but does here.
const char* const kRows = R"(
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo) VALUES ('CUSTODIA', 1, 1, 'Custodia');
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo) VALUES ('CUSTODIA', 2, 1, 'Nacional');
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo) VALUES ('CUSTODIA', 3, 1, 'Extranjera');
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo) VALUES ('CUSTODIA', 4, 2, 'Depósito Central de Valores de la plaza de Santiago');
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo) VALUES ('CUSTODIA', 5, 3, 'Euroclear');
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo) VALUES ('CICLO', 1, 2, 'Uno');
INSERT INTO YQ_SYS_EST_CLA (Codigo_Objeto, Nodo, YQ_Nodo, Descripcion_Nodo) VALUES ('CICLO', 2, 1, 'Dos');
INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('NEMOTECNIC', 'BCU0300130', 'CUSTODIA', 4);
INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('NEMOTECNIC', 'US912828', 'CUSTODIA', 5);
INSERT INTO YQ_SYS_CLASIF_OBJ (Objeto, Elemento, Codigo_Clasif, Nodo) VALUES ('INSTRUM', 'ACC', 'CUSTODIA', 9);
)";

class Classification : public test::DbTest {
  protected:
    void SetUp() override { env.exec(QString::fromUtf8(kRows)); }
    TdmComunInversiones& dm = DM_ComunInversiones();
};

TEST_F(Classification, NodesAndDescriptions) {
    QString description = QStringLiteral("old");
    dm.Busca_Descripcion_Clasificacion(QStringLiteral("CUSTODIA"), 3, description);
    EXPECT_EQ(description, QStringLiteral("Extranjera"));
    dm.Busca_Descripcion_Clasificacion(QStringLiteral("CUSTODIA"), 8, description);
    EXPECT_EQ(description, QString());

    double parent = -1;
    dm.Busca_YQ_NODO_Clasificacion(QStringLiteral("CUSTODIA"), 4, parent);
    EXPECT_EQ(parent, 2);
    dm.Busca_YQ_NODO_Clasificacion(QStringLiteral("OTRA"), 4, parent);
    EXPECT_EQ(parent, 0);

    dm.Busca_Descripcion_Clasificacion_Padre(QStringLiteral("CUSTODIA"), 5, 3, description);
    EXPECT_EQ(description, QStringLiteral("Euroclear"));
    dm.Busca_Descripcion_Clasificacion_Padre(QStringLiteral("CUSTODIA"), 5, 2, description);
    EXPECT_EQ(description, QString());
}

TEST_F(Classification, NodeByDescriptionComparesThirtyCharacters) {
    struct Case {
        const char* searched;
        double node;
    } cases[] = {
        {"Euroclear", 5},
        {"Depósito Central de Valores de la plaza de Santiago", 4},
        {"Depósito Central de Valores de otra plaza", 4},  // equal on the first 30 characters
        {"Depósito Central de Valores", 0},                // shorter than 30 and than the description
        {"euroclear", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dm.Busca_NODO_Clasificacion(QStringLiteral("CUSTODIA"), QString::fromUtf8(c.searched)), c.node)
            << c.searched;
    }
}

TEST_F(Classification, NodeOfAnElement) {
    double node = -1;
    dm.Determina_Nodo_Clasificacion(QStringLiteral("NEMOTECNIC"), QStringLiteral("BCU0300130"),
                                    QStringLiteral("CUSTODIA"), node);
    EXPECT_EQ(node, 4);
    dm.Determina_Nodo_Clasificacion(QStringLiteral("INSTRUM"), QStringLiteral("BCU0300130"),
                                    QStringLiteral("CUSTODIA"), node);
    EXPECT_EQ(node, 0);

    const QString nemo = QStringLiteral("NEMOTECNIC"), cust = QStringLiteral("CUSTODIA");
    EXPECT_TRUE(dm.Determina_Objeto_Clasificado(QString(), nemo, QStringLiteral("BCU0300130"), cust, 0, false));
    EXPECT_TRUE(dm.Determina_Objeto_Clasificado(QString(), nemo, QStringLiteral("BCU0300130"), cust, 4, true));
    EXPECT_FALSE(dm.Determina_Objeto_Clasificado(QString(), nemo, QStringLiteral("BCU0300130"), cust, 5, true));
    EXPECT_FALSE(dm.Determina_Objeto_Clasificado(QString(), nemo, QStringLiteral("OTRO"), cust, 0, false));

    QString description = QStringLiteral("old");
    EXPECT_TRUE(dm.Determina_Descripcion_nodo(nemo, QStringLiteral("US912828"), cust, description));
    EXPECT_EQ(description, QStringLiteral("Euroclear"));
    EXPECT_FALSE(dm.Determina_Descripcion_nodo(nemo, QStringLiteral("OTRO"), cust, description));
    EXPECT_EQ(description, QString());
    // Attached to a node the tree does not hold.
    EXPECT_FALSE(dm.Determina_Descripcion_nodo(QStringLiteral("INSTRUM"), QStringLiteral("ACC"), cust, description));
}

TEST_F(Classification, DescendantsOfANode) {
    struct Case {
        const char* classification;
        double node;
        const char* list;
    } cases[] = {
        {"CUSTODIA", 1, "4,5,2,3,1"},  // each level's children after their own descendants
        {"CUSTODIA", 2, "4,2"},
        {"CUSTODIA", 4, "4"},  // a leaf
        {"OTRA", 7, "7"},
        {"CICLO", 1, "1,2,1"},  // the cycle ends where it comes back
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dm.Nodos_Hijos(QString::fromLatin1(c.classification), c.node), QString::fromLatin1(c.list))
            << c.classification << " " << c.node;
    }
    dm.Nodos_Hijos(QStringLiteral("CUSTODIA"), 2);
    EXPECT_EQ(dm.GlobalTS, QStringList{QStringLiteral("4")});  // a new list per call
}

TEST_F(Classification, MembershipInAListOfNodes) {
    const QString descendantsOfNational = dm.Nodos_Hijos(QStringLiteral("CUSTODIA"), 2);
    struct Case {
        const char* element;
        const char* list;
        const char* operation;
        double result;
    } cases[] = {
        {"BCU0300130", "4,2", "=", 4},
        {"US912828", "4,2", "=", 0},
        {"US912828", "4,2", "<>", 1},
        {"BCU0300130", "4,2", "<>", 0},
        {"SINCLASIF", "4,2", "<>", 1},  // not classified at all
        {"SINCLASIF", "4,2", "=", 0},
        {"BCU0300130", " 5 , 4 ", "IN", 4},
        {"BCU0300130", "", "<>", 1},
    };
    for (const Case& c : cases) {
        double node = -1;
        dm.Pertenece_Clasificacion(QStringLiteral("NEMOTECNIC"), QString::fromLatin1(c.element),
                                   QStringLiteral("CUSTODIA"), QString::fromLatin1(c.list),
                                   QString::fromLatin1(c.operation), node);
        EXPECT_EQ(node, c.result) << c.element << " " << c.list << " " << c.operation;
    }
    double node = -1;
    dm.Pertenece_Clasificacion(QStringLiteral("NEMOTECNIC"), QStringLiteral("BCU0300130"), QStringLiteral("CUSTODIA"),
                               descendantsOfNational, QStringLiteral("="), node);
    EXPECT_EQ(node, 4);
    // The list never becomes SQL.
    EXPECT_THROW(dm.Pertenece_Clasificacion(QStringLiteral("NEMOTECNIC"), QStringLiteral("US912828"),
                                            QStringLiteral("CUSTODIA"), QStringLiteral("4) OR (1=1"),
                                            QStringLiteral("="), node),
                 core::DbError);
}

}  // namespace
