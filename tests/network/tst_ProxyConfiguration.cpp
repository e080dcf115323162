// SPDX-FileCopyrightText: 2026 The PYXRuntime developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "EnumHelpers.h"
#include "NullEncryptionProvider.h"
#include "ProxyConfiguration.h"
#include "PYXEncryptionManager.h"
#include "PYXSettings.h"
#include "RecordingTracer.h"
#include "SettingsHome.h"
#include "SimpleEncryptionProvider.h"

#include <QtCore/QXmlStreamWriter>
#include <QtTest/QtTest>

using namespace PYXRuntime;
using Change = std::function<void(PYXStatusHash &)>;
Q_DECLARE_METATYPE(Change)

namespace {

const QString Password = QString::fromUtf8("gehéim & <more>");

/** Reverses what it encrypts. */
class VaultProvider : public NullEncryptionProvider
{
public:
    using NullEncryptionProvider::encrypt;
    QString encryptionProviderId() const override { return "Vault"; }
    QByteArray encrypt(const QString &plain) override { return reversed(plain.toUtf8()); }
    QString decryptToQString(const QByteArray &cipher) override
    {
        return QString::fromUtf8(reversed(cipher));
    }

private:
    static QByteArray reversed(QByteArray bytes)
    {
        std::reverse(bytes.begin(), bytes.end());
        return bytes;
    }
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
    void namesOfEnumerators();
    void copiesShareNothing();
    void clearsAndObfuscates();
    void storesEightEntries();
    void restoresByItsRules_data();
    void restoresByItsRules();
    void restoresFromText_data();
    void restoresFromText();
    void restoresFromSettings_data();
    void restoresFromSettings();
    void proxiesForQueries_data();
    void proxiesForQueries();
    void completesSystemProxies();
};

void tst_ProxyConfiguration::namesOfEnumerators()
{
    QCOMPARE(EnumHelpers::proxyType(Enums::ekProxy_Default), "ekProxy_NoProxy");
    QCOMPARE(EnumHelpers::proxyVariant(Enums::ekProxyVariant_Default), "ekProxyVariant_HTTP");
    QCOMPARE(EnumHelpers::proxyType("ekProxy_ManualConfiguration"), Enums::ekProxy_ManualConfiguration);
    QCOMPARE(EnumHelpers::proxyVariant("ekProxyVariant_SOCKS5"), Enums::ekProxyVariant_SOCKS5);
    QCOMPARE(EnumHelpers::proxyType("manual"), Enums::ekProxy_NoProxy);
    QCOMPARE(EnumHelpers::proxyVariant(QString()), Enums::ekProxyVariant_HTTP);
}

void tst_ProxyConfiguration::copiesShareNothing()
{
    QString host = QString("proxy.") + "example";
    const char *const expected =
        "ekProxy_ManualConfiguration ekProxyVariant_SOCKS5 proxy.example 3128 authenticated user ";
    ProxyConfiguration kept;
    QString taken;
    {
        ProxyConfiguration original = full();
        original.setProxyHost(host);
        taken = original.proxyHost();
        kept = original;
        kept = *&kept;
        const ProxyConfiguration copy(original);
        QCOMPARE(shown(copy), expected + Password);
    } // whose strings are wiped here
    QCOMPARE(shown(kept), expected + Password);
    QCOMPARE(host, "proxy.example");
    QCOMPARE(taken, "proxy.example");
}

void tst_ProxyConfiguration::clearsAndObfuscates()
{
    ProxyConfiguration configuration = full();
    configuration.obfuscateProxyPassword();
    configuration.obfuscateProxyPassword();
    QCOMPARE(shown(configuration), shown(full()));
    // What is encrypted is the password as it is held.
    QVERIFY(NullEncryptionProvider::staticDecryptToQString(
                configuration.serialize(PYXEncryptionManager::staticNullEncryptionProvider())
                    .value("ProxyPassword")
                    .toByteArray()) != Password);
    configuration.unobfuscateProxyPassword();
    configuration.unobfuscateProxyPassword();
    QCOMPARE(shown(configuration), shown(full()));
    configuration.clear();
    QCOMPARE(shown(configuration), QString(Default).replace("_HTTP", "_SOCKS5"));
    QCOMPARE(shown(ProxyConfiguration()), Default);
    QCOMPARE(shown(ProxyConfiguration("h", 1)), "ekProxy_ManualConfiguration ekProxyVariant_HTTP h 1 open  ");
}

void tst_ProxyConfiguration::storesEightEntries()
{
    VaultProvider vault;
    PYXStatusHash hash = full().serialize(&vault);
    QCOMPARE(hash.keys().size(), 8);
    QCOMPARE(hash.datastreamVersion(), QDataStream::Qt_4_6);
    QCOMPARE(hash.value("ProxyType"), QVariant("ekProxy_ManualConfiguration"));
    QCOMPARE(hash.value("ProxyVariant"), QVariant("ekProxyVariant_SOCKS5"));
    QCOMPARE(hash.value("ProxyHost"), QVariant("proxy.example"));
    QCOMPARE(hash.value("ProxyPort"), QVariant(3128));
    QCOMPARE(hash.value("ProxyAuthenticationRequired"), QVariant(true));
    QCOMPARE(hash.value("ProxyUsername"), QVariant("user"));
    QCOMPARE(hash.value("ProxyPassword"), QVariant(vault.encrypt(Password)));
    QCOMPARE(hash.value("ProxyEncryptionProviderId"), QVariant("Vault"));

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
    QCOMPARE(PYXStatusHash::fromXml(full().toXml(&vault)), hash);
}

void tst_ProxyConfiguration::restoresByItsRules_data()
{
    QTest::addColumn<Change>("change");    // of what the Simple provider has stored
    QTest::addColumn<QString>("expected"); // beside the defaults of this test; null: refused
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
    row("without type and variant",
        [](PYXStatusHash &hash) {
            hash.remove("ProxyType");
            hash.remove("ProxyVariant");
        },
        QString(done).replace("ManualConfiguration", "NoProxy").replace("SOCKS5", "HTTP"),
        {decrypting.arg("Simple")});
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

void tst_ProxyConfiguration::restoresFromText_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("restored");
    QTest::newRow("whole") << full().toXml(nullptr) << true;
    QTest::newRow("empty hash") << PYXStatusHash().toXml() << false;
    QTest::newRow("nothing") << QByteArray() << false;
    QTest::newRow("cut") << full().toXml(nullptr).chopped(20) << false;
}

void tst_ProxyConfiguration::restoresFromText()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, restored);
    ProxyConfiguration configuration = full();
    const QStringList traces = tracesOf([&] { QCOMPARE(configuration.restoreFrom(xml, nullptr), restored); });
    QCOMPARE(shown(configuration), restored ? shown(full()) : Default);
    QCOMPARE(shown(ProxyConfiguration::restoredFrom(xml, nullptr)), shown(configuration));
    QVERIFY(!traces.join(' ').contains(Password));
}

void tst_ProxyConfiguration::restoresFromSettings_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("detail");
    const QString mismatch =
        "Proxy Configuration: restore - QVariant type mismatch: expected '12' - actual '%1'";
    QTest::newRow("absent") << QVariant() << QString();
    QTest::newRow("text") << QVariant("xml") << mismatch.arg(10);
    QTest::newRow("number") << QVariant(7) << mismatch.arg(2);
    QTest::newRow("empty") << QVariant(QByteArray(""))
                           << "Proxy Configuration: restore - QByteArray is empty";
}

void tst_ProxyConfiguration::restoresFromSettings()
{
    QFETCH(QVariant, value);
    QFETCH(QString, detail);
    const SettingsHome home;
    const QString key = "::PYXRuntime::/ProxyConfiguration";
    {
        PYXSettings settings(PYXSettings::eUserApplicationSettings);
        full().save(&settings, key, true);
        if (value.isValid())
            settings.setValue("broken", value);
    }
    const PYXSettings settings(PYXSettings::eUserApplicationSettings);
    ProxyConfiguration configuration = full();
    const QStringList traces =
        tracesOf([&] { QVERIFY(!configuration.restoreFrom(&settings, "broken", nullptr)); });
    QCOMPARE(shown(configuration), shown(full()));
    QCOMPARE(withoutPlace(traces), detail.isNull()
                                       ? QStringList()
                                       : QStringList("X_Warn|Proxy Configuration: restore failed/" + detail));
    QCOMPARE(shown(ProxyConfiguration::restoredFrom(&settings, key, nullptr)), shown(full()));
    QVERIFY(!configuration.restoreFrom(static_cast<QSettings *>(nullptr), key, nullptr));
    configuration.save(nullptr, key, true);
}

void tst_ProxyConfiguration::proxiesForQueries_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QNetworkProxyQuery>("query");
    QTest::addColumn<bool>("authenticated");
    QTest::addColumn<bool>("withoutCredentials");
    QTest::addColumn<QString>("proxies");
    const auto row = [](const char *name, const QNetworkProxyQuery &query, const QString &proxies,
                        int type = 2, bool authenticated = true, bool without = false) {
        QTest::newRow(name) << type << query << authenticated << without << proxies;
    };
    const QString direct = "2 :0 /";
    const QString socks = "1 proxy.example:3128 user/" + Password;
    const QNetworkProxyQuery named(QUrl("http://station.example/"));
    row("no proxy", named, direct, 0);
    row("type that is none", named, direct, 7);
    row("name", named, socks);
    row("name of this host", QNetworkProxyQuery(QUrl("http://localhost:80/")), socks);
    row("distant address", QNetworkProxyQuery("203.0.113.7", 80), socks);
    row("loopback", QNetworkProxyQuery(QUrl("http://127.0.0.1:8000/")), direct);
    row("loopback of IPv6", QNetworkProxyQuery(QUrl("http://[::1]/")), direct);
    row("neither host nor port", QNetworkProxyQuery(), direct);
    row("port alone", QNetworkProxyQuery(QString(), 80), socks);
    row("without credentials", named, "1 proxy.example:3128 /", 2, true, true);
    row("without authentication", named, "1 proxy.example:3128 /", 2, false);
}

void tst_ProxyConfiguration::proxiesForQueries()
{
    QFETCH(int, type);
    QFETCH(QNetworkProxyQuery, query);
    QFETCH(bool, authenticated);
    QFETCH(bool, withoutCredentials);
    QFETCH(QString, proxies);
    ProxyConfiguration configuration = full();
    configuration.setProxyType(Enums::eProxyType(type));
    configuration.setProxyAuthenticationRequired(authenticated);
    configuration.obfuscateProxyPassword();
    QCOMPARE(shown(configuration.toQNetworkProxies(query, withoutCredentials)), proxies);
    QCOMPARE(shown({configuration.toQNetworkProxy(query, withoutCredentials)}), proxies);
    configuration.setProxyVariant(Enums::ekProxyVariant_HTTP);
    QCOMPARE(shown(configuration.toQNetworkProxies(query, withoutCredentials)),
             proxies.replace("1 proxy", "3 proxy"));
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
