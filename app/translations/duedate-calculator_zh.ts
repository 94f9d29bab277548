<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>StartupFailure</name>
    <message>
        <source>%1: cannot open its window: no Qt platform plugin could start on this display (is it running? on Wayland, is qt6-wayland installed?)</source>
        <translation>%1: 无法打开窗口：没有 Qt 平台插件能在这个显示器上启动（显示器在运行吗？若是 Wayland，装了 qt6-wayland 吗？）</translation>
    </message>
    <message>
        <source>%1: cannot open its window: there is no display (neither WAYLAND_DISPLAY nor DISPLAY is set)</source>
        <translation>%1: 无法打开窗口：没有显示器（WAYLAND_DISPLAY 和 DISPLAY 都未设置）</translation>
    </message>
</context>
</TS>
