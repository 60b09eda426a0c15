// The eight SVCI bindings as the supervisor's server sees them: endpoint, SOAPAction, namespace,
// operation and parameter names, and the description's address when a binding goes through it.

#include <gtest/gtest.h>

#include <QXmlStreamWriter>

#include "FakeSvciServer.h"
#include "support/TestEnv.h"
#include "svci/SvciService.h"

using namespace Qt::Literals::StringLiterals;

namespace {

svci::ServiceCall sample() {
    return {u"96812370-K"_s, u"usuario"_s, u"clave"_s,
            u"<?xml version=\"1.0\"?><Archivo a=\"x&y\">1 < 2 > 0</Archivo>"_s};
}

}  // namespace

TEST(SvciBindings, EachServiceGoesToItsEndpointWithItsActionAndNames) {
    test::TestEnv env;
    struct Case {
        const char* modulo;
        const char* ruta;
        const char* accion;
        const char* espacio;
        const char* operacion;
        const char* usuario;
    };
    const Case cases[] = {
        // Same namespace, different action and endpoint.
        {"IWsStockRv1_Nacional", "/svci/wsRecibeStockRV_v40.dll/soap/IWsStockRv",
         "urn:WsStockRvIntf-IWsStockRv#ArchivoStockRV", "urn:WsStockRvIntf-IWsStockRv", "ArchivoStockRV",
         "slogin"},
        {"IWsStockRv1_Extranjero", "/svci/WsRecibeStockRvExtranjera_v40.dll/soap/IWsStockRv",
         "urn:WsStockRvExtranjeraIntf-IWsStockRv#ArchivoStockRV", "urn:WsStockRvIntf-IWsStockRv",
         "ArchivoStockRV", "slogin"},
        {"IWsTransaccionRf1", "/svci/wsRecibeTransaccionRf_v40.dll/soap/IWsTransaccionRf",
         "urn:WsTransaccionRfIntf-IWsTransaccionRf#ArchivoTransaccionRf",
         "urn:WsTransaccionRfIntf-IWsTransaccionRf", "ArchivoTransaccionRf", "slogin"},
        {"IWsStockRfExtranjera1", "/svci/WsRecibeStockRfExtranjera_v40.dll/soap/IWsStockRfExtranjera",
         "urn:WsStockRfExtranjeraIntf-IWsStockRfExtranjera#ArchivoStockRf",
         "urn:WsStockRfExtranjeraIntf-IWsStockRfExtranjera", "ArchivoStockRf", "sLogin"},
        {"IWsDesarrollo1", "/svci/WsRecibeDesarrollo_v40.dll/soap/IWsDesarrollo",
         "urn:WsDesarrolloIntf-IWsDesarrollo#ArchivoDesarrollo", "urn:WsDesarrolloIntf-IWsDesarrollo",
         "ArchivoDesarrollo", "sLogin"},
    };
    test::FakeSvciServer server;
    for (const Case& c : cases) {
        const svci::ServiceDefinition& def = svci::service(QString::fromLatin1(c.modulo));
        const QString respuesta =
            svci::getService(def, false, QString(), nullptr, server.address()).call(sample(), 5);
        ASSERT_FALSE(server.requests.isEmpty()) << c.modulo;
        const auto& request = server.requests.last();
        EXPECT_EQ(respuesta, u"Recibido "_s + QString::number(server.requests.size())) << c.modulo;
        EXPECT_TRUE(request.head.startsWith("POST " + QByteArray(c.ruta) + " "))
            << request.head.toStdString();
        EXPECT_TRUE(request.head.contains("SOAPAction: \"" + QByteArray(c.accion) + "\"")) << c.modulo;
        const test::SoapRequest soap = test::soapRequest(request.body);
        EXPECT_EQ(soap.operacion, QString::fromLatin1(c.operacion)) << c.modulo;
        EXPECT_EQ(soap.espacio, QString::fromLatin1(c.espacio)) << c.modulo;
        EXPECT_EQ(soap.nombres,
                  (QStringList{u"sRut"_s, QString::fromLatin1(c.usuario), u"sPassword"_s, u"sXml"_s}))
            << c.modulo;
        // The document travels escaped and arrives as it was.
        EXPECT_EQ(soap.valores[u"sXml"_s], sample().xml) << c.modulo;
    }
}

TEST(SvciBindings, RegisteredOnceInModuleOrder) {
    QStringList modulos;
    for (const svci::ServiceDefinition& s : svci::registeredServices())
        modulos << s.modulo;
    EXPECT_EQ(modulos, (QStringList{u"IWsStockRv1_Nacional"_s, u"IWsTransaccionRv1"_s,
                                    u"IWsStockRv1_Extranjero"_s, u"IWsStockRf1"_s, u"IWsTransaccionRf1"_s,
                                    u"IWsStockRfExtranjera1"_s, u"IWsDescriptores1"_s, u"IWsDesarrollo1"_s}));
    EXPECT_THROW(svci::service(u"IWsOtro1"_s), std::out_of_range);
}

TEST(SvciBindings, AddressesOfTheGetter) {
    test::TestEnv env;
    const QString servidor = u"http://svci.example"_s;
    // An explicit address is used as it is, for SOAP as for the description.
    const svci::ServiceBinding dada = svci::getService(svci::service(u"IWsDescriptores1"_s), false,
                                                       u"http://otro:81/x"_s, nullptr, servidor);
    EXPECT_EQ(dada.url().toString(), u"http://otro:81/x"_s);
    EXPECT_TRUE(dada.servicio().isEmpty());  // plain endpoint: no service nor port
    EXPECT_EQ(svci::getService(svci::service(u"IWsDescriptores1"_s), true, u"http://otro/d.wsdl"_s, nullptr,
                               servidor)
                  .url()
                  .toString(),
              u"http://otro/d.wsdl"_s);
    // The description of every service but the development tables asks "?WSDL".
    const svci::ServiceBinding desc =
        svci::getService(svci::service(u"IWsDescriptores1"_s), true, QString(), nullptr, servidor);
    EXPECT_EQ(desc.url().toString(),
              u"http://svci.example/svci/WsRecibeDescriptores_v40.dll/wsdl/IWsDescriptores?WSDL"_s);
    EXPECT_EQ(desc.servicio(), u"IWsDescriptoresservice"_s);
    EXPECT_EQ(desc.puerto(), u"IWsDescriptoresPort"_s);
    EXPECT_EQ(svci::getService(svci::service(u"IWsDesarrollo1"_s), true, QString(), nullptr, servidor)
                  .url()
                  .toString(),
              u"http://svci.example/svci/WsRecibeDesarrollo_v40.dll/wsdl/IWsDesarrollo"_s);
}

TEST(SvciBindings, ThroughTheDescriptionTheCallGoesToItsPortsAddress) {
    test::TestEnv env;
    test::FakeSvciServer server;
    const QString wsdlNs = u"http://schemas.xmlsoap.org/wsdl/"_s;
    const QString soapNs = u"http://schemas.xmlsoap.org/wsdl/soap/"_s;
    QXmlStreamWriter w(&server.wsdl);
    w.writeStartDocument();
    w.writeStartElement(wsdlNs, u"definitions"_s);
    w.writeStartElement(wsdlNs, u"service"_s);
    w.writeAttribute(u"name"_s, u"IWsDesarrolloservice"_s);
    for (const QString& puerto : {u"OtroPort"_s, u"IWsDesarrolloPort"_s}) {
        w.writeStartElement(wsdlNs, u"port"_s);
        w.writeAttribute(u"name"_s, puerto);
        w.writeEmptyElement(soapNs, u"address"_s);
        w.writeAttribute(u"location"_s, server.address() + u"/puerto/"_s + puerto);
        w.writeEndElement();
    }
    w.writeEndDocument();
    const svci::ServiceBinding b =
        svci::getService(svci::service(u"IWsDesarrollo1"_s), true, QString(), nullptr, server.address());
    EXPECT_EQ(b.call(sample(), 5), u"Recibido 2"_s);
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_TRUE(
        server.requests[0].head.startsWith("GET /svci/WsRecibeDesarrollo_v40.dll/wsdl/IWsDesarrollo "));
    EXPECT_TRUE(server.requests[1].head.startsWith("POST /puerto/IWsDesarrolloPort "));
}

TEST(SvciBindings, ADescriptionWithoutThePortEndsTheCall) {
    test::TestEnv env;
    test::FakeSvciServer server;
    server.wsdl = "<definitions><service name=\"IWsDesarrolloservice\"/></definitions>";
    const svci::ServiceBinding b =
        svci::getService(svci::service(u"IWsDesarrollo1"_s), true, QString(), nullptr, server.address());
    EXPECT_THROW(b.call(sample(), 5), svci::ServiceError);
    EXPECT_EQ(server.requests.size(), 1);  // the description only: nothing posted
}
