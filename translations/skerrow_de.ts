<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Accessibility</name>
    <message>
        <source>near the start</source>
        <translation>am Anfang</translation>
    </message>
    <message>
        <source>near the end</source>
        <translation>am Ende</translation>
    </message>
    <message>
        <source>in the middle</source>
        <translation>in der Mitte</translation>
    </message>
    <message>
        <source>Steady.</source>
        <translation>Gleichbleibend.</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Steigend</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Fallend</translation>
    </message>
    <message>
        <source>Little change overall</source>
        <translation>Insgesamt kaum Änderung</translation>
    </message>
    <message>
        <source>%1; lowest %2, highest %3.</source>
        <comment>a graph&apos;s course; where in its time its lowest and highest values lie</comment>
        <translation>%1; Tiefstwert %2, Höchstwert %3.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a label and its value, read as one phrase</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Alerts</name>
    <message>
        <source>Lightning within %1</source>
        <comment>%1 is a distance</comment>
        <translation>Blitz im Umkreis von %1</translation>
    </message>
    <message numerus="yes">
        <source>%n strikes · nearest %1 · %2</source>
        <translation>
            <numerusform>%n Blitz · nächster %1 · %2</numerusform>
            <numerusform>%n Blitze · nächster %1 · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Rain started</source>
        <translation>Regen hat begonnen</translation>
    </message>
    <message>
        <source>Station silent</source>
        <translation>Station verstummt</translation>
    </message>
    <message>
        <source>No observation from %1 for %2 min</source>
        <comment>%1 is the station, %2 minutes</comment>
        <translation>Seit %2 min keine Beobachtung von %1</translation>
    </message>
    <message>
        <source>Station back</source>
        <translation>Station wieder da</translation>
    </message>
    <message>
        <source>%1 is reporting again</source>
        <comment>%1 is the station</comment>
        <translation>%1 sendet wieder</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>Batterie der Station schwach</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Frost</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Hitze</translation>
    </message>
    <message>
        <source>Heat index %1 · %2</source>
        <comment>%1 is the temperature, %2 the station</comment>
        <translation>Hitzeindex %1 · %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Can’t listen on UDP 50222: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>Kein Empfang auf UDP 50222 möglich: %1</translation>
    </message>
    <message>
        <source>Login setting: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>Autostart-Einstellung: %1</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Skerrow</source>
        <translation>Skerrow</translation>
    </message>
    <message>
        <source>WEATHER FROM YOUR LAN</source>
        <translation>WETTER AUS IHREM LAN</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>station picker: the station is chosen by itself</comment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Waiting for temperature</source>
        <translation>Warten auf Temperatur</translation>
    </message>
    <message>
        <source>Station discovered. The first full observation normally arrives within a minute.</source>
        <translation>Station gefunden. Die erste vollständige Beobachtung kommt meist innerhalb einer Minute.</translation>
    </message>
    <message>
        <source>Retry listener</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Listening for your station</source>
        <translation>Warten auf Ihre Station</translation>
    </message>
    <message>
        <source>UDP port 50222 is busy</source>
        <translation>UDP-Port 50222 ist belegt</translation>
    </message>
    <message>
        <source>Discovery is automatic. Connect this computer to the same local network as your station’s hub, and let incoming UDP on port 50222 through any firewall.</source>
        <translation>Die Suche läuft automatisch. Verbinden Sie diesen Computer mit demselben lokalen Netzwerk wie den Hub Ihrer Station und lassen Sie eingehendes UDP auf Port 50222 durch jede Firewall.</translation>
    </message>
    <message>
        <source>Listening on UDP 50222 • No cloud login</source>
        <translation>Empfang auf UDP 50222 • Kein Cloud-Login</translation>
    </message>
    <message>
        <source>Skerrow tries again every 5 seconds • No cloud login</source>
        <translation>Skerrow versucht es alle 5 Sekunden erneut • Kein Cloud-Login</translation>
    </message>
    <message>
        <source>Not seeing your station?</source>
        <translation>Station nicht gefunden?</translation>
    </message>
    <message>
        <source>Guest Wi-Fi, VPNs, firewalls, and different VLANs may block the hub’s local broadcasts. Make sure your firewall lets incoming UDP on port 50222 through (for example “sudo ufw allow 50222/udp”). Discovery may take up to a minute.</source>
        <translation>Gast-WLAN, VPNs, Firewalls und getrennte VLANs können die lokalen Broadcasts des Hubs blockieren. Lassen Sie in Ihrer Firewall eingehendes UDP auf Port 50222 zu (zum Beispiel „sudo ufw allow 50222/udp“). Die Suche kann bis zu einer Minute dauern.</translation>
    </message>
    <message>
        <source>Discovering stations</source>
        <translation>Stationen werden gesucht</translation>
    </message>
    <message>
        <source>Port 50222 busy · trying again</source>
        <translation>Port 50222 belegt · neuer Versuch</translation>
    </message>
    <message>
        <source>Waiting for fresh observation</source>
        <translation>Warten auf neue Beobachtung</translation>
    </message>
    <message>
        <source>Local connection</source>
        <translation>Lokale Verbindung</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>STALE / WAITING</source>
        <translation>VERALTET / WARTEN</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Observation %1</source>
        <comment>%1 is the date and time of the observation</comment>
        <translation>Beobachtung %1</translation>
    </message>
    <message>
        <source>Temperature is not current. Check the hub and network.</source>
        <translation>Temperatur ist nicht aktuell. Hub und Netzwerk prüfen.</translation>
    </message>
    <message>
        <source>Last packet</source>
        <translation>Letztes Paket</translation>
    </message>
    <message>
        <source>Hub status</source>
        <translation>Hub-Status</translation>
    </message>
    <message>
        <source>Latest packet of each type; no historical archive.</source>
        <translation>Neuestes Paket je Typ; kein Verlaufsarchiv.</translation>
    </message>
    <message>
        <source>Device &amp; hub diagnostics</source>
        <translation>Geräte- &amp; Hub-Diagnose</translation>
    </message>
    <message>
        <source>All received data</source>
        <translation>Alle empfangenen Daten</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Steady</source>
        <comment>pressure tendency</comment>
        <translation>Gleichbleibend</translation>
    </message>
    <message>
        <source>Rising slowly</source>
        <comment>pressure tendency</comment>
        <translation>Langsam steigend</translation>
    </message>
    <message>
        <source>Rising</source>
        <comment>pressure tendency</comment>
        <translation>Steigend</translation>
    </message>
    <message>
        <source>Rising quickly</source>
        <comment>pressure tendency</comment>
        <translation>Rasch steigend</translation>
    </message>
    <message>
        <source>Rising very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>Sehr rasch steigend</translation>
    </message>
    <message>
        <source>Falling slowly</source>
        <comment>pressure tendency</comment>
        <translation>Langsam fallend</translation>
    </message>
    <message>
        <source>Falling</source>
        <comment>pressure tendency</comment>
        <translation>Fallend</translation>
    </message>
    <message>
        <source>Falling quickly</source>
        <comment>pressure tendency</comment>
        <translation>Rasch fallend</translation>
    </message>
    <message>
        <source>Falling very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>Sehr rasch fallend</translation>
    </message>
    <message>
        <source>Approaching</source>
        <comment>storm movement</comment>
        <translation>Nähert sich</translation>
    </message>
    <message>
        <source>Moving away</source>
        <comment>storm movement</comment>
        <translation>Entfernt sich</translation>
    </message>
    <message>
        <source>Steady</source>
        <comment>storm movement</comment>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>RAPID WIND</source>
        <translation>AKTUELLER WIND</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>Feels like · heat index</source>
        <translation>Gefühlt · Hitzeindex</translation>
    </message>
    <message>
        <source>Feels like · wind chill</source>
        <translation>Gefühlt · Windchill</translation>
    </message>
    <message>
        <source>Feels like · air temperature</source>
        <translation>Gefühlt · Lufttemperatur</translation>
    </message>
    <message>
        <source>Sea-level pressure</source>
        <translation>Luftdruck auf Meereshöhe</translation>
    </message>
    <message>
        <source>collecting, ready at %1</source>
        <comment>%1 is a time of day</comment>
        <translation>wird ermittelt, ab %1</translation>
    </message>
    <message>
        <source>Pressure tendency</source>
        <translation>Luftdrucktendenz</translation>
    </message>
    <message>
        <source>Today’s low</source>
        <translation>Tiefstwert heute</translation>
    </message>
    <message>
        <source>Today’s high</source>
        <translation>Höchstwert heute</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Station pressure</source>
        <translation>Luftdruck in Stationshöhe</translation>
    </message>
    <message>
        <source>Rain since %1</source>
        <comment>%1 is a time of day</comment>
        <translation>Regen seit %1</translation>
    </message>
    <message>
        <source>Strikes · last hour</source>
        <translation>Blitze · letzte Stunde</translation>
    </message>
    <message>
        <source>Strikes · last 3 hours</source>
        <translation>Blitze · letzte 3 Stunden</translation>
    </message>
    <message>
        <source>Nearest strike · 3 hours</source>
        <translation>Nächster Blitz · 3 Stunden</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>Gewitter</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>precipitation type</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>None</source>
        <comment>precipitation type</comment>
        <translation>Kein</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>precipitation type</comment>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Hail</source>
        <comment>precipitation type</comment>
        <translation>Hagel</translation>
    </message>
    <message>
        <source>Rain + hail</source>
        <comment>precipitation type</comment>
        <translation>Regen + Hagel</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <source>Dew point (calculated)</source>
        <translation>Taupunkt (berechnet)</translation>
    </message>
    <message>
        <source>AIR</source>
        <translation>LUFT</translation>
    </message>
    <message>
        <source>WIND · OBSERVATION</source>
        <translation>WIND · BEOBACHTUNG</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>wind speed</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Gust</source>
        <translation>Böe</translation>
    </message>
    <message>
        <source>Lull</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Sample interval</source>
        <translation>Messintervall</translation>
    </message>
    <message>
        <source>Rain · previous minute</source>
        <translation>Regen · letzte Minute</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>Niederschlag</translation>
    </message>
    <message>
        <source>Strikes · report interval</source>
        <translation>Blitze · Meldeintervall</translation>
    </message>
    <message>
        <source>Average strike distance</source>
        <translation>Mittlere Blitzentfernung</translation>
    </message>
    <message>
        <source>Daily rain totals are not broadcast by the station; this app does not invent a daily accumulation.</source>
        <translation>Die Station sendet keine Tagessummen des Niederschlags; diese App erfindet keine.</translation>
    </message>
    <message>
        <source>RAIN &amp; LIGHTNING</source>
        <translation>REGEN &amp; BLITZE</translation>
    </message>
    <message>
        <source>SUN &amp; LIGHT</source>
        <translation>SONNE &amp; LICHT</translation>
    </message>
    <message>
        <source>UV index</source>
        <translation>UV-Index</translation>
    </message>
    <message>
        <source>Solar radiation</source>
        <translation>Globalstrahlung</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Beleuchtungsstärke</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>STATION</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Report interval</source>
        <translation>Meldeintervall</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Hub LAN address</source>
        <translation>LAN-Adresse des Hubs</translation>
    </message>
    <message>
        <source>Rain began</source>
        <translation>Regenbeginn</translation>
    </message>
    <message>
        <source>Lightning</source>
        <comment>time of the latest strike</comment>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Strike distance</source>
        <translation>Blitzentfernung</translation>
    </message>
    <message>
        <source>Strike energy</source>
        <translation>Blitzenergie</translation>
    </message>
    <message>
        <source>LATEST EVENTS · SINCE LAUNCH</source>
        <translation>LETZTE EREIGNISSE · SEIT START</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Lightning within</source>
        <translation>Blitz im Umkreis von</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Lightning nearby</source>
        <translation>Blitz in der Nähe</translation>
    </message>
    <message>
        <source>Rain starts</source>
        <translation>Regenbeginn</translation>
    </message>
    <message>
        <source>Station silent or back</source>
        <translation>Station verstummt oder wieder da</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>Batterie der Station schwach</translation>
    </message>
    <message>
        <source>Frost (32 °F or below)</source>
        <translation>Frost (32 °F oder weniger)</translation>
    </message>
    <message>
        <source>Frost (0 °C or below)</source>
        <translation>Frost (0 °C oder weniger)</translation>
    </message>
    <message>
        <source>Heat (heat index 104 °F or above)</source>
        <translation>Hitze (Hitzeindex 104 °F oder mehr)</translation>
    </message>
    <message>
        <source>Heat (heat index 40 °C or above)</source>
        <translation>Hitze (Hitzeindex 40 °C oder mehr)</translation>
    </message>
    <message>
        <source>Quiet hours from</source>
        <translation>Ruhezeit von</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Quiet hours until</source>
        <translation>Ruhezeit bis</translation>
    </message>
    <message>
        <source>During quiet hours only lightning is shown.</source>
        <translation>In der Ruhezeit werden nur Blitze gemeldet.</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Alle Stationen</translation>
    </message>
    <message>
        <source>Otherwise alerts come from the selected station only.</source>
        <translation>Sonst nur Warnungen der gewählten Station.</translation>
    </message>
    <message>
        <source>Tray decimals</source>
        <translation>Dezimalen in der Leiste</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Wind</source>
        <comment>the unit picker of wind speed</comment>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>the unit picker of pressure</comment>
        <translation>Luftdruck</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>the unit picker of rain amounts</comment>
        <translation>Niederschlag</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>the unit picker of lightning distances</comment>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Station elevation</source>
        <translation>Stationshöhe</translation>
    </message>
    <message>
        <source>feet, e.g. 1150 ft</source>
        <translation>Fuß, z. B. 1150 ft</translation>
    </message>
    <message>
        <source>metres, e.g. 350 m</source>
        <translation>Meter, z. B. 350 m</translation>
    </message>
    <message>
        <source>Feels-like in the tray title</source>
        <translation>Gefühlte Temperatur in der Leiste</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Fahrenheit · °F</source>
        <translation>Fahrenheit · °F</translation>
    </message>
    <message>
        <source>Celsius · °C</source>
        <translation>Celsius · °C</translation>
    </message>
    <message>
        <source>Other units</source>
        <translation>Andere Einheiten</translation>
    </message>
    <message>
        <source>Imperial (mph, in)</source>
        <translation>Imperial (mph, in)</translation>
    </message>
    <message>
        <source>Metric (m/s, mm)</source>
        <translation>Metrisch (m/s, mm)</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>heading of the settings section</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>All readings stay on this computer. No account, analytics, or cloud requests. Temperature updates at your station’s reporting interval; rapid wind updates more frequently.</source>
        <translation>Alle Messwerte bleiben auf diesem Computer. Kein Konto, keine Analyse, keine Cloud-Anfragen. Die Temperatur wird im Meldeintervall Ihrer Station aktualisiert, der schnelle Wind häufiger.</translation>
    </message>
    <message>
        <source>Tray style</source>
        <translation>Anzeige in der Leiste</translation>
    </message>
    <message>
        <source>Badge</source>
        <comment>tray style</comment>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Plain text</source>
        <comment>tray style</comment>
        <translation>Nur Text</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Skerrow</source>
        <translation>Skerrow öffnen</translation>
    </message>
    <message>
        <source>Quit Skerrow</source>
        <translation>Skerrow beenden</translation>
    </message>
    <message>
        <source>Skerrow · Discovering local stations</source>
        <translation>Skerrow · Lokale Stationen werden gesucht</translation>
    </message>
    <message>
        <source>%1 · Waiting for fresh data</source>
        <comment>%1 is the station</comment>
        <translation>%1 · Warten auf neue Daten</translation>
    </message>
    <message>
        <source>%1 · Live LAN weather</source>
        <comment>%1 is the station</comment>
        <translation>%1 · Live-Wetter aus dem LAN</translation>
    </message>
    <message>
        <source>Feels like %1 · Air %2</source>
        <comment>%1 is the feels-like temperature, %2 the air temperature</comment>
        <translation>Gefühlt %1 · Luft %2</translation>
    </message>
    <message>
        <source>Feels like %1</source>
        <comment>%1 is the tray title</comment>
        <translation>Gefühlt %1</translation>
    </message>
    <message>
        <source>Station temperature %1</source>
        <comment>%1 is the tray title</comment>
        <translation>Stationstemperatur %1</translation>
    </message>
    <message>
        <source>Skerrow · UDP port 50222 is busy · trying again every 5 seconds</source>
        <translation>Skerrow · UDP-Port 50222 ist belegt · neuer Versuch alle 5 Sekunden</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Calm</source>
        <comment>Beaufort force</comment>
        <translation>Windstille</translation>
    </message>
    <message>
        <source>Light air</source>
        <comment>Beaufort force</comment>
        <translation>Leiser Zug</translation>
    </message>
    <message>
        <source>Light breeze</source>
        <comment>Beaufort force</comment>
        <translation>Leichte Brise</translation>
    </message>
    <message>
        <source>Gentle breeze</source>
        <comment>Beaufort force</comment>
        <translation>Schwache Brise</translation>
    </message>
    <message>
        <source>Moderate breeze</source>
        <comment>Beaufort force</comment>
        <translation>Mäßige Brise</translation>
    </message>
    <message>
        <source>Fresh breeze</source>
        <comment>Beaufort force</comment>
        <translation>Frische Brise</translation>
    </message>
    <message>
        <source>Strong breeze</source>
        <comment>Beaufort force</comment>
        <translation>Starker Wind</translation>
    </message>
    <message>
        <source>Near gale</source>
        <comment>Beaufort force</comment>
        <translation>Steifer Wind</translation>
    </message>
    <message>
        <source>Gale</source>
        <comment>Beaufort force</comment>
        <translation>Stürmischer Wind</translation>
    </message>
    <message>
        <source>Strong gale</source>
        <comment>Beaufort force</comment>
        <translation>Sturm</translation>
    </message>
    <message>
        <source>Storm</source>
        <comment>Beaufort force</comment>
        <translation>Schwerer Sturm</translation>
    </message>
    <message>
        <source>Violent storm</source>
        <comment>Beaufort force</comment>
        <translation>Orkanartiger Sturm</translation>
    </message>
    <message>
        <source>Hurricane</source>
        <comment>Beaufort force</comment>
        <translation>Orkan</translation>
    </message>
    <message>
        <source>N</source>
        <comment>compass point</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>NNE</source>
        <comment>compass point</comment>
        <translation>NNO</translation>
    </message>
    <message>
        <source>NE</source>
        <comment>compass point</comment>
        <translation>NO</translation>
    </message>
    <message>
        <source>ENE</source>
        <comment>compass point</comment>
        <translation>ONO</translation>
    </message>
    <message>
        <source>E</source>
        <comment>compass point</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>ESE</source>
        <comment>compass point</comment>
        <translation>OSO</translation>
    </message>
    <message>
        <source>SE</source>
        <comment>compass point</comment>
        <translation>SO</translation>
    </message>
    <message>
        <source>SSE</source>
        <comment>compass point</comment>
        <translation>SSO</translation>
    </message>
    <message>
        <source>S</source>
        <comment>compass point</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>SSW</source>
        <comment>compass point</comment>
        <translation>SSW</translation>
    </message>
    <message>
        <source>SW</source>
        <comment>compass point</comment>
        <translation>SW</translation>
    </message>
    <message>
        <source>WSW</source>
        <comment>compass point</comment>
        <translation>WSW</translation>
    </message>
    <message>
        <source>W</source>
        <comment>compass point</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>WNW</source>
        <comment>compass point</comment>
        <translation>WNW</translation>
    </message>
    <message>
        <source>NW</source>
        <comment>compass point</comment>
        <translation>NW</translation>
    </message>
    <message>
        <source>NNW</source>
        <comment>compass point</comment>
        <translation>NNW</translation>
    </message>
    <message>
        <source>Knots · kn</source>
        <translation>Knoten · kn</translation>
    </message>
    <message>
        <source>Beaufort · Bft</source>
        <translation>Beaufort · Bft</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>seconds</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>min</source>
        <comment>minutes</comment>
        <translation>min</translation>
    </message>
</context>
</TS>
