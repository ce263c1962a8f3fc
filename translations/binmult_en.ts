<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ChainText</name>
    <message numerus="yes">
        <source>Critical path: %1; %n gate delays</source>
        <translation>
            <numerusform>Critical path: %1; %n gate delay</numerusform>
            <numerusform>Critical path: %1; %n gate delays</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last change, from %1: %2; %n gate delays</source>
        <translation>
            <numerusform>Last change, from %1: %2; %n gate delay</numerusform>
            <numerusform>Last change, from %1: %2; %n gate delays</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReplaySpeech</name>
    <message numerus="yes">
        <source>Settled after %n gate delays; the product did not change.</source>
        <translation>
            <numerusform>Settled after %n gate delay; the product did not change.</numerusform>
            <numerusform>Settled after %n gate delays; the product did not change.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Settled after %n gate delays; C%1 settled last.</source>
        <translation>
            <numerusform>Settled after %n gate delay; C%1 settled last.</numerusform>
            <numerusform>Settled after %n gate delays; C%1 settled last.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignalTable</name>
    <message numerus="yes">
        <source>%n gate delays</source>
        <translation>
            <numerusform>%n gate delay</numerusform>
            <numerusform>%n gate delays</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StateTexts</name>
    <message numerus="yes">
        <source>settled after %n gate delays in the last change</source>
        <translation>
            <numerusform>settled after %n gate delay in the last change</numerusform>
            <numerusform>settled after %n gate delays in the last change</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 settles after at most %n gate delays</source>
        <translation>
            <numerusform>%1 settles after at most %n gate delay</numerusform>
            <numerusform>%1 settles after at most %n gate delays</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowPicture</name>
    <message numerus="yes">
        <source>The name is too long: a file name may have at most %n bytes, this one has %1.</source>
        <translation>
            <numerusform>The name is too long: a file name may have at most %n byte, this one has %1.</numerusform>
            <numerusform>The name is too long: a file name may have at most %n bytes, this one has %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
