// SPDX-FileCopyrightText: 2026 The PYXRuntime developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "NullEncryptionProvider.h"
#include "ProxyConfiguration.h"
#include "PYXEncryptionManager.h"
#include "PYXSettings.h"
#include "PYXStringHelpers.h"
#include "RecordingTracer.h"
#include "SettingsHome.h"

#include <QtCore/QXmlStreamWriter>
#include <QtTest/QtTest>

using namespace PYXRuntime;
using Change = std::function<void(PYXStatusHash &)>;
Q_DECLARE_METATYPE(Change)

namespace {

const QString Password = QString::fromUtf8("gehéim & <more>");

/** Marks what it encrypts. */
class VaultProvider : public NullEncryptionProvider
{
public:
    using NullEncryptionProvider::encrypt;
    QString encryptionProviderId() const override { return "Vault"; }
    QByteArray encrypt(const QString &plain) override { return '^' + plain.toUtf8(); }
    QString decryptToQString(const QByteArray &cipher) override { return QString::fromUtf8(cipher.mid(1)); }
};

ProxyConfiguration full()
{
    ProxyConfiguration configuration("proxy.example", 3128, "user", Password);
    configuration.setProxyVariant(Enums::ekProxyVariant_SOCKS5);
    return configuration;
}

/** All that can be seen from outside. */
QString shown(const ProxyConfiguration &configuration)
{
    return QStringList({configuration.proxyTypeAsString(), configuration.proxyVariantAsString(),
                        configuration.proxyHost(), QString::number(configuration.proxyPort()),
                        configuration.authenticationRequired() ? "authenticated" : "open",
                        configuration.proxyUsername(), configuration.proxyPassword()})
        .join(' ');
}

const QString Default = "ekProxy_NoProxy ekProxyVariant_HTTP  8080 open  ";

/** "<operation>|<texts>" of the traces of this class. */
QStringList withoutPlace(const QStringList &traces)
{
    QStringList texts;
    for (const QString &trace : traces)
        texts += trace.section("|source\\ProxyConfiguration|", 0, 0);
    return texts;
}

QString shown(const QList<QNetworkProxy> &proxies)
{
    QStringList texts;
    for (const QNetworkProxy &proxy : proxies)
        texts += QString("%1 %2:%3 %4/%5")
                     .arg(QVariant(proxy.type()).toString(), proxy.hostName(), QString::number(proxy.port()),
                          proxy.user(), proxy.password());
    return texts.join(", ");
}

} // namespace

class tst_ProxyConfiguration : public QObject
{
    Q_OBJECT
private slots:
    void init() { PYXEncryptionManager::destroyInstance(); }
    void copiesClearsAndObfuscates();
    void storesEightEntries();
    void restoresByItsRules_data();
    void restoresByItsRules();
    void restoresFromTextAndSettings();
    void proxiesForQueries_data();
    void proxiesForQueries();
    void completesSystemProxies();
};

void tst_ProxyConfiguration::copiesClearsAndObfuscates()
{
    QString host = QString("proxy.") + "example";
    ProxyConfiguration kept;
    QString taken;
    {
        ProxyConfiguration original = full();
        original.setProxyHost(host);
        taken = original.proxyHost();
        kept = original;
        kept = *&kept;
        QCOMPARE(shown(ProxyConfiguration(original)), shown(full()));
    } // whose strings are wiped here
    QCOMPARE(host + taken, "proxy.exampleproxy.example");
    QCOMPARE(shown(kept),
             "ekProxy_ManualConfiguration ekProxyVariant_SOCKS5 proxy.example 3128 authenticated user " +
                 Password);
    kept.obfuscateProxyPassword();
    kept.obfuscateProxyPassword();
    QCOMPARE(shown(kept), shown(full()));
    // What is encrypted is the password as it is held.
    const PYXStatusHash hash = kept.serialize(PYXEncryptionManager::staticNullEncryptionProvider());
    QCOMPARE(PYXStringHelpers::unobfuscateString(hash.value("ProxyPassword").toByteArray()), Password);
    kept.setProxyPassword("plain"); // does not change how it is taken to be held
    QCOMPARE(kept.proxyPassword(), QString());
    kept.unobfuscateProxyPassword();
    kept.unobfuscateProxyPassword();
    kept.setProxyPassword("plain");
    QCOMPARE(kept.proxyPassword(), "plain");
    kept.clear();
    QCOMPARE(shown(kept), QString(Default).replace("_HTTP", "_SOCKS5"));
    QCOMPARE(shown(ProxyConfiguration()), Default);
    QCOMPARE(shown(ProxyConfiguration("h", 1)), "ekProxy_ManualConfiguration ekProxyVariant_HTTP h 1 open  ");
}

void tst_ProxyConfiguration::storesEightEntries()
{
    VaultProvider vault;
    const PYXStatusHash hash = full().serialize(&vault);
    PYXStatusHash expected;
    expected.insert("ProxyType", "ekProxy_ManualConfiguration");
    expected.insert("ProxyVariant", "ekProxyVariant_SOCKS5");
    expected.insert("ProxyHost", "proxy.example");
    expected.insert("ProxyPort", 3128);
    expected.insert("ProxyAuthenticationRequired", true);
    expected.insert("ProxyUsername", "user");
    expected.insert("ProxyPassword", vault.encrypt(Password));
    expected.insert("ProxyEncryptionProviderId", "Vault");
    QCOMPARE(hash, expected);
    QVERIFY(full().toXml(&vault).contains("<ProxyPort type=\"Int\">3128<"));
    PYXEncryptionManager::staticRegisterAndSetEncryptionProvider(&vault);
    const auto idOf = [](const PYXStatusHash &stored) {
        return stored.value("ProxyEncryptionProviderId").toString();
    };
    QCOMPARE(idOf(full().serialize(true)), "Vault");
    QCOMPARE(idOf(full().serialize(false)), "Simple");
    QCOMPARE(idOf(full().serialize(nullptr)), "Simple");
    PYXEncryptionManager::staticUnregisterEncryptionProvider(&vault);

    QByteArray written;
    QXmlStreamWriter writer(&written);
    full().toXmlStream(writer, &vault);
    QCOMPARE(PYXStatusHash::fromXml(written), hash);
}

void tst_ProxyConfiguration::restoresByItsRules_data()
{
    QTest::addColumn<Change>("change");    // of what the Simple provider has stored
    QTest::addColumn<QString>("expected"); // null: refused
    QTest::addColumn<QStringList>("traces");
    const QString decrypting =
        "Debug|Proxy Configuration: decrypting proxy password using encryption provider: '%1'";
    const QString done = shown(full());
    const auto row = [](const char *name, const Change &change, const QString &expected,
                        const QStringList &traces) { QTest::newRow(name) << change << expected << traces; };
    const auto value = [=](const char *name, const char *key, const QVariant &changed, const QString &before,
                           const QString &after) {
        row(name, [=](PYXStatusHash &hash) { hash.insert(key, changed); },
            QString(done).replace(before, after), {decrypting.arg("Simple")});
    };
    for (const char *const key : {"ProxyHost", "ProxyPort", "ProxyAuthenticationRequired", "ProxyUsername",
                                  "ProxyPassword", "ProxyEncryptionProviderId"})
        row(key, [key](PYXStatusHash &hash) { hash.remove(key); }, {}, {});
    row("without type", [](PYXStatusHash &hash) { hash.remove("ProxyType"); },
        QString(done).replace("ManualConfiguration", "NoProxy"), {decrypting.arg("Simple")});
    value("unchanged", "more", 1, "", "");
    value("unknown type", "ProxyType", "other", "ManualConfiguration", "NoProxy");
    value("port too large", "ProxyPort", 70000, "3128", "65535");
    value("port beyond 32 bits", "ProxyPort", Q_INT64_C(4294967297), "3128", "65535");
    value("negative port", "ProxyPort", -5, "3128", "0");
    value("port as text", "ProxyPort", "81", "3128", "81");
    value("port that is none", "ProxyPort", "http", "3128", "0");
    value("authentication as text", "ProxyAuthenticationRequired", "false", "authenticated", "open");
    row("damaged password", [](PYXStatusHash &hash) { hash.insert("ProxyPassword", QByteArray("MTIz")); },
        QString(done).replace(Password, ""),
        {decrypting.arg("Simple"), "Debug|SimpleEncryptionProvider:staticDecrypt: magic number is wrong"});
    value("no password", "ProxyPassword", QByteArray(), Password, "");

    const auto storedBy = [=](const char *id, const QByteArray &cipher) {
        return [=](PYXStatusHash &hash) {
            hash.insert("ProxyEncryptionProviderId", id);
            hash.insert("ProxyPassword", cipher);
        };
    };
    row("plain", storedBy("Null", Password.toUtf8()), done,
        {"Debug|Proxy Configuration: password was not saved encrypted, reading plain text",
         decrypting.arg("Null")});
    row("registered", storedBy("Vault", VaultProvider().encrypt(Password)), done,
        {"Debug|Proxy Configuration: wrong encryption provider supplied, a registered encryption provider "
         "matches the Id, using registered encryption provider",
         decrypting.arg("Vault")});
    const QString notFound =
        "Proxy Configuration: encryption provider not found: used 'Lost %2' (registered: Other | Vault)";
    row("lost provider", storedBy("Lost %2", "x"), QString(done).replace(Password, ""),
        {"Debug|" + notFound,
         "X_Warn|Proxy Configuration: password was encrypted with different encryption and might not decrypt "
         "properly/" +
             notFound,
         decrypting.arg("Simple"), "Debug|SimpleEncryptionProvider:staticDecrypt: fromBase64 was empty"});
    row("lost provider of no password", storedBy("Lost", ""), QString(done).replace(Password, ""),
        {decrypting.arg("Simple")});
}

void tst_ProxyConfiguration::restoresByItsRules()
{
    QFETCH(Change, change);
    QFETCH(QString, expected);
    QFETCH(QStringList, traces);
    class OtherProvider : public VaultProvider
    {
        QString encryptionProviderId() const override { return "Other"; }
    } other;
    VaultProvider vault;
    PYXEncryptionManager::staticRegisterEncryptionProvider(&vault);
    PYXEncryptionManager::staticRegisterEncryptionProvider(&other);
    PYXStatusHash hash = full().serialize(nullptr);
    change(hash);

    const QString before = "ekProxy_ManualConfiguration ekProxyVariant_HTTP before 1 authenticated me mine";
    ProxyConfiguration configuration("before", 1, "me", "mine");
    bool bRestored = false;
    QStringList written =
        withoutPlace(tracesOf([&] { bRestored = configuration.restoreFrom(hash, nullptr); }));
    for (QString &trace : written)
        trace = trace.section("|source\\SimpleEncryptionProvider|", 0, 0);
    QCOMPARE(written, traces);
    QCOMPARE(bRestored, !expected.isNull());
    QCOMPARE(shown(configuration), expected.isNull() ? before : expected);
    QCOMPARE(shown(ProxyConfiguration::restoredFrom(hash, nullptr)), expected.isNull() ? Default : expected);
    PYXEncryptionManager::staticUnregisterEncryptionProvider(&vault);
    PYXEncryptionManager::staticUnregisterEncryptionProvider(&other);
}

void tst_ProxyConfiguration::restoresFromTextAndSettings()
{
    const SettingsHome home;
    const QByteArray whole = full().toXml(nullptr);
    for (const QByteArray &xml : {whole, QByteArray(), PYXStatusHash().toXml(), whole.chopped(20)}) {
        ProxyConfiguration configuration = full();
        bool bRestored = false;
        const QStringList traces = tracesOf([&] { bRestored = configuration.restoreFrom(xml, nullptr); });
        QCOMPARE(bRestored, xml == whole);
        QCOMPARE(shown(configuration), bRestored ? shown(full()) : Default);
        QVERIFY(!traces.join(' ').contains(Password));
    }
    const QString failure = "X_Warn|Proxy Configuration: restore failed/Proxy Configuration: restore - ";
    const QString mismatch = failure + "QVariant type mismatch: expected '12' - actual '%1'";
    PYXSettings settings(PYXSettings::eUserApplicationSettings);
    const std::tuple<const char *, QVariant, QString> broken[] = {
        {"absent", QVariant(), QString()},
        {"text", "xml", mismatch.arg(10)},
        {"number", 7, mismatch.arg(2)},
        {"empty", QByteArray(""), failure + "QByteArray is empty"}};
    for (const auto &[key, value, trace] : broken) {
        if (value.isValid())
            settings.QSettings::setValue(key, value);
        ProxyConfiguration configuration = full();
        const QStringList traces =
            tracesOf([&, key = key] { QVERIFY(!configuration.restoreFrom(&settings, key, nullptr)); });
        QCOMPARE(withoutPlace(traces).join('\n'), trace);
        QCOMPARE(shown(configuration), shown(full()));
    }
    full().save(&settings, "key", true);
    QCOMPARE(shown(ProxyConfiguration::restoredFrom(&settings, "key", nullptr)), shown(full()));
    QCOMPARE(shown(ProxyConfiguration::restoredFrom(nullptr, "key", nullptr)), Default);
    full().save(nullptr, "key", true);
}

void tst_ProxyConfiguration::proxiesForQueries_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QNetworkProxyQuery>("query");
    QTest::addColumn<bool>("direct");
    const auto row = [](const char *name, const QNetworkProxyQuery &query, bool direct, int type = 2) {
        QTest::newRow(name) << type << query << direct;
    };
    const QNetworkProxyQuery named(QUrl("http://station.example/"));
    row("no proxy", named, true, 0);
    row("type that is none", named, true, 7);
    row("name", named, false);
    row("name of this host", QNetworkProxyQuery(QUrl("http://localhost:80/")), false);
    row("distant address", QNetworkProxyQuery("203.0.113.7", 80), false);
    row("loopback", QNetworkProxyQuery(QUrl("http://127.0.0.1:8000/")), true);
    row("loopback of IPv6", QNetworkProxyQuery(QUrl("http://[::1]/")), true);
    row("neither host nor port", QNetworkProxyQuery(), true);
    row("port alone", QNetworkProxyQuery(QString(), 80), false);
}

void tst_ProxyConfiguration::proxiesForQueries()
{
    QFETCH(int, type);
    QFETCH(QNetworkProxyQuery, query);
    QFETCH(bool, direct);
    ProxyConfiguration configuration = full();
    configuration.setProxyType(Enums::eProxyType(type));
    configuration.obfuscateProxyPassword();
    const auto expected = [direct](const QString &proxy) { return direct ? QString("2 :0 /") : proxy; };
    const QString bare = "1 proxy.example:3128 /";
    QCOMPARE(shown(configuration.toQNetworkProxies(query, false)),
             expected(bare.chopped(1) + "user/" + Password));
    QCOMPARE(shown(configuration.toQNetworkProxies(query, true)), expected(bare));
    configuration.setProxyAuthenticationRequired(false);
    QCOMPARE(shown(configuration.toQNetworkProxies(query, false)), expected(bare));
    configuration.setProxyVariant(Enums::ekProxyVariant_HTTP);
    QCOMPARE(shown({configuration.toQNetworkProxy(query, false)}), expected("3 proxy.example:3128 /"));
}

void tst_ProxyConfiguration::completesSystemProxies()
{
    ProxyConfiguration configuration = full();
    configuration.setProxyType(Enums::ekProxy_UseSystemSettings);
    const QNetworkProxyQuery query(QUrl("http://station.example/"));
    qputenv("http_proxy", "http://system.example:81");
    if (shown(QNetworkProxyFactory::systemProxyForQuery(query)) != "3 system.example:81 /")
        QSKIP("the system's proxies do not come from the environment");
    QCOMPARE(shown(configuration.toQNetworkProxies(query, false)), "3 system.example:81 user/" + Password);
    QCOMPARE(shown(configuration.toQNetworkProxies(query, true)), "3 system.example:81 /");
    qputenv("http_proxy", "http://own:word@system.example:81");
    QCOMPARE(shown(configuration.toQNetworkProxies(query, false)), "3 system.example:81 own/word");
    qunsetenv("http_proxy");
    QVERIFY(shown(configuration.toQNetworkProxies(query, false)).startsWith("2 "));
}

QTEST_GUILESS_MAIN(tst_ProxyConfiguration)
#include "tst_ProxyConfiguration.moc"
