<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Alerts</name>
    <message>
        <source>Lightning within %1</source>
        <comment>%1 is a distance</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n strikes · nearest %1 · %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Rain started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station silent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No observation from %1 for %2 min</source>
        <comment>%1 is the station, %2 minutes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is reporting again</source>
        <comment>%1 is the station</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat index %1 · %2</source>
        <comment>%1 is the temperature, %2 the station</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Can’t listen on UDP 50222: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login setting: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skerrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEATHER FROM YOUR LAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>station picker: the station is chosen by itself</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station discovered. The first full observation normally arrives within a minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry listener</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening for your station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP port 50222 is busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discovery is automatic. Connect this computer to the same local network as your station’s hub, and let incoming UDP on port 50222 through any firewall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening on UDP 50222 • No cloud login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skerrow tries again every 5 seconds • No cloud login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not seeing your station?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest Wi-Fi, VPNs, firewalls, and different VLANs may block the hub’s local broadcasts. Make sure your firewall lets incoming UDP on port 50222 through (for example “sudo ufw allow 50222/udp”). Discovery may take up to a minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discovering stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port 50222 busy · trying again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for fresh observation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STALE / WAITING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observation %1</source>
        <comment>%1 is the date and time of the observation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature is not current. Check the hub and network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last packet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hub status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest packet of each type; no historical archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device &amp; hub diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All received data</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rising slowly</source>
        <comment>pressure tendency</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rising</source>
        <comment>pressure tendency</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rising quickly</source>
        <comment>pressure tendency</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rising very rapidly</source>
        <comment>pressure tendency</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falling slowly</source>
        <comment>pressure tendency</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falling</source>
        <comment>pressure tendency</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falling quickly</source>
        <comment>pressure tendency</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falling very rapidly</source>
        <comment>pressure tendency</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approaching</source>
        <comment>storm movement</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving away</source>
        <comment>storm movement</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steady</source>
        <comment>storm movement</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAPID WIND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feels like · heat index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feels like · wind chill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feels like · air temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea-level pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>collecting, ready at %1</source>
        <comment>%1 is a time of day</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure tendency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today’s low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today’s high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rain since %1</source>
        <comment>%1 is a time of day</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strikes · last hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strikes · last 3 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest strike · 3 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>precipitation type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>precipitation type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>precipitation type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hail</source>
        <comment>precipitation type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rain + hail</source>
        <comment>precipitation type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dew point (calculated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIND · OBSERVATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <comment>wind speed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rain · previous minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strikes · report interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average strike distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily rain totals are not broadcast by the station; this app does not invent a daily accumulation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAIN &amp; LIGHTNING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUN &amp; LIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UV index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solar radiation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hub LAN address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rain began</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lightning</source>
        <comment>time of the latest strike</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strike distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strike energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LATEST EVENTS · SINCE LAUNCH</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Lightning within</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lightning nearby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rain starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station silent or back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frost (32 °F or below)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frost (0 °C or below)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat (heat index 104 °F or above)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat (heat index 40 °C or above)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet hours from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet hours until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>During quiet hours only lightning is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otherwise alerts come from the selected station only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind</source>
        <comment>the unit picker of wind speed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>the unit picker of pressure</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>the unit picker of rain amounts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>the unit picker of lightning distances</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feet, e.g. 1150 ft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metres, e.g. 350 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feels-like in the tray title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fahrenheit · °F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius · °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial (mph, in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric (m/s, mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>heading of the settings section</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All readings stay on this computer. No account, analytics, or cloud requests. Temperature updates at your station’s reporting interval; rapid wind updates more frequently.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skerrow 1.0.0 · Pellbrook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Badge</source>
        <comment>tray style</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain text</source>
        <comment>tray style</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Skerrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Skerrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skerrow · Discovering local stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Waiting for fresh data</source>
        <comment>%1 is the station</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Live LAN weather</source>
        <comment>%1 is the station</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feels like %1 · Air %2</source>
        <comment>%1 is the feels-like temperature, %2 the air temperature</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feels like %1</source>
        <comment>%1 is the tray title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station temperature %1</source>
        <comment>%1 is the tray title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skerrow · UDP port 50222 is busy · trying again every 5 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Calm</source>
        <comment>Beaufort force</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light air</source>
        <comment>Beaufort force</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light breeze</source>
        <comment>Beaufort force</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gentle breeze</source>
        <comment>Beaufort force</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderate breeze</source>
        <comment>Beaufort force</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fresh breeze</source>
        <comment>Beaufort force</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong breeze</source>
        <comment>Beaufort force</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near gale</source>
        <comment>Beaufort force</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gale</source>
        <comment>Beaufort force</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong gale</source>
        <comment>Beaufort force</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storm</source>
        <comment>Beaufort force</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violent storm</source>
        <comment>Beaufort force</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hurricane</source>
        <comment>Beaufort force</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <comment>compass point</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNE</source>
        <comment>compass point</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NE</source>
        <comment>compass point</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENE</source>
        <comment>compass point</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <comment>compass point</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESE</source>
        <comment>compass point</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SE</source>
        <comment>compass point</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSE</source>
        <comment>compass point</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <comment>compass point</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSW</source>
        <comment>compass point</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SW</source>
        <comment>compass point</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WSW</source>
        <comment>compass point</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <comment>compass point</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WNW</source>
        <comment>compass point</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NW</source>
        <comment>compass point</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNW</source>
        <comment>compass point</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knots · kn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beaufort · Bft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <comment>seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <comment>minutes</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
